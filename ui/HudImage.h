#pragma once
#include <string>

#include "render/ImageRect.h"
#include "ui/HudComponent.h"

// A plain picture among a panel's widgets: decoration, separators, pictures in the guide.
// It never reacts to the mouse.
class HudImage : public HudComponent {
public:
    // Size and offset in reference pixels; a size of 0 or less takes the picture's own size.
    HudImage(const std::string& picture, float width, float height, float offsetX, float offsetY, Color color);

    void draw(float x, float y, float alpha) override;
    int onMouse(float, float, MouseAction) override { return -1; }
    void setHilight(bool on) override { hilighted = on; }

    ImageRect picture;
};
