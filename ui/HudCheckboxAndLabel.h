#pragma once
#include <memory>
#include <string>

#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "ui/HitShape.h"
#include "ui/HudComponent.h"

// A tick box with its caption on a label plate beside it, for on/off settings. A press on the
// box or on its label toggles it and reports the id. The ticked state lives in the setting the box is bound
// to (a flag that outlives the widget), or in the box itself when it is bound to nothing.
class HudCheckboxAndLabel : public HudComponent {
public:
    // The offset is 56 reference pixels from the panel's left edge and offsetY below its top.
    HudCheckboxAndLabel(const std::string& caption, float offsetY, int id, bool* boundSetting = nullptr);
    HudCheckboxAndLabel(const HudCheckboxAndLabel&) = delete;
    HudCheckboxAndLabel& operator=(const HudCheckboxAndLabel&) = delete;

    void draw(float x, float y, float alpha) override;
    int onMouse(float x, float y, MouseAction action) override;
    void setHilight(bool on) override;

    bool ticked() const { return *state; }
    void setTicked(bool on) { *state = on; }

    int id = 0;
    std::unique_ptr<ImageTextStatic> caption;
    HitShape shape;                        // the box
    HitShape labelShape;                   // the visible plate of the caption
    float offsetX = 0.0f, offsetY = 0.0f;  // GL units
    ImageRect boxNormal, boxHilighted, boxTick, plateNormal, plateHilighted;

private:
    bool ownState = false;
    bool* state = &ownState;
};
