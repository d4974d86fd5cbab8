#pragma once
#include <memory>
#include <string>

#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "ui/HitShape.h"
#include "ui/HudComponent.h"

class SoundEffect;

// A tick box with its caption on a label plate beside it, for on/off settings. A press on the
// box toggles it and reports the id; its owner reads and sets `ticked`.
class HudCheckboxAndLabel : public HudComponent {
public:
    // The offset is 56 reference pixels from the panel's left edge and offsetY below its top.
    HudCheckboxAndLabel(const std::string& caption, float offsetY, int id);

    void draw(float x, float y, float alpha) override;
    int onMouse(float x, float y, int action) override;
    void setHilight(bool on) override;

    // The click shared by every check box, loaded by the first one made.
    static SoundEffect& clickSound();

    int id = 0;
    bool ticked = false;
    std::unique_ptr<ImageTextStatic> caption;
    HitShape shape;
    float offsetX = 0.0f, offsetY = 0.0f;  // GL units
    ImageRect boxNormal, boxHilighted, boxTick, plateNormal, plateHilighted;
};
