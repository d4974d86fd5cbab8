#pragma once
#include <memory>

#include "render/ImageTextStatic.h"
#include "ui/HudComponent.h"

// A fixed text among a panel's widgets (the version number, explanations). The text carries
// its own offset; it never reacts to the mouse.
class HudTextStatic : public HudComponent {
public:
    explicit HudTextStatic(std::unique_ptr<ImageTextStatic> text);

    void draw(float x, float y, float alpha) override;
    int onMouse(float, float, MouseAction) override { return -1; }
    void setHilight(bool on) override { hilighted = on; }

    std::unique_ptr<ImageTextStatic> text;
};
