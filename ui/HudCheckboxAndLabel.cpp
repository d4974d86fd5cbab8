/*
 * Draws a box and a caption plate as one widget and flips a flag when either is pressed. The flag
 * is reached through a pointer, so drawing shows a change made to the bound setting elsewhere
 * without being told.
 */
#include "ui/HudCheckboxAndLabel.h"

#include "platform/SoundEffect.h"
#include "render/Coordinates.h"
#include "render/TextLine.h"
#include "ui/HudClickSound.h"
#include "ui/HudColors.h"

namespace {
ImageRect picture(const char* name, float xPx, float yPx) {
    return ImageRect(name, 0, 0, AnchorMode::TopLeft, coords::toGL(xPx), coords::toGL(yPx), hudColors::white, 0);
}
}

HudCheckboxAndLabel::HudCheckboxAndLabel(const std::string& captionText, float offsetYPx, int checkboxId,
                                         bool* boundSetting)
    : id(checkboxId), shape{25, -25, {}, {}}, labelShape{415, -61, {}, {}}, offsetX(coords::toGL(56)),
      offsetY(coords::toGL(offsetYPx)), boxNormal(picture("Checkbox Not Hilighted Blue.png", 0, -14)),
      boxHilighted(picture("Checkbox Hilighted Blue.png", 0, -14)), boxTick(picture("Checkbox Center.png", 0, -14)),
      plateNormal(picture("Label Large Medium Not Hilighted Blue.png", 41, 0)),
      plateHilighted(picture("Label Large Medium Hilighted Blue.png", 41, 0)) {
    if (boundSetting)
        state = boundSetting;
    // The result is dropped on purpose: the call loads the shared click now, so that the first
    // press need not.
    hudClickSound();
    caption = std::make_unique<ImageTextStatic>(37, captionText, 0.0f, -17.0f, hudColors::white);
    // The caption's width is known only once it is made, so it starts at 0 and is placed here.
    caption->offsetX = coords::toGL(static_cast<float>(centredLeft(53, 399, caption->textWidth)));
}

void HudCheckboxAndLabel::draw(float x, float y, float alpha) {
    float left = x + offsetX, top = y + offsetY;
    // A ticked box uses the lit picture even without the pointer on it, while the plate follows
    // the hilight alone.
    if (!hilighted && !ticked()) {
        boxNormal.draw(left, top, alpha);
    } else {
        boxHilighted.draw(left, top, alpha);
        if (ticked())
            boxTick.draw(left, top, alpha);
    }
    (hilighted ? plateHilighted : plateNormal).draw(left, top, alpha);
    caption->draw(left, top, alpha);
}

int HudCheckboxAndLabel::onMouse(float x, float y, MouseAction action) {
    // The box's picture has a margin of 9 pixels left and 9 above the box (drawn 14 below the
    // top); the plate's picture is drawn 41 pixels right of it and has a margin of 5.
    const float left = static_cast<float>(wholePixels(offsetX)), top = static_cast<float>(wholePixels(offsetY));
    // With left at 56 the box is tested from x = 65 and the plate from x = 102.
    if (!shape.contains(left + 9, top - 23, x, y) && !labelShape.contains(left + 46, top - 5, x, y))
        return 0;
    if (action == MouseAction::Press) {
        hudClickSound().play();
        setTicked(!ticked());
    }
    // Hovering reports the id as well; only a press toggles.
    return id;
}

void HudCheckboxAndLabel::setHilight(bool on) {
    hilighted = on;
    caption->color = on ? hudColors::white : hudColors::blue;
}
