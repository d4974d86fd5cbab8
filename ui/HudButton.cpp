/*
 * Draws a button, tests the pointer against its shape and blends its look between two pictures
 * while it pulses. update() turns elapsed time into pulseWeight, which draw() uses to cross-fade
 * the pictures and tint() receives as a blended colour for caption and symbol. A button pulses and
 * answers the mouse in Normal mode only, and being hilighted overrides the pulsing look.
 */
#include "ui/HudButton.h"

#include "platform/SoundEffect.h"
#include "render/Coordinates.h"
#include "render/TextLine.h"
#include "ui/HudClickSound.h"
#include "ui/HudColors.h"

#include <cmath>

HudButton::HudButton(const Layout& layout, const std::string& captionText, int buttonId, const std::string& symbolName,
                     float offsetXPx, float offsetYPx, int scheme)
    : id(buttonId), shape(layout.shape), offsetX(coords::toGL(offsetXPx)), offsetY(coords::toGL(offsetYPx)),
      colorScheme(scheme),
      hilightedPicture(layout.hilightedPicture, 0, 0, AnchorMode::TopLeft, 0, 0, hudColors::white, 0),
      normalPicture(layout.normalPicture, 0, 0, AnchorMode::TopLeft, 0, 0, hudColors::white, 0), margin(layout.margin) {
    hudClickSound();
    Color color = hudColors::scheme(scheme);
    caption = std::make_unique<ImageTextStatic>(layout.captionFont, captionText, 0.0f, layout.captionY, color);
    // Centring needs the measured textWidth, so the offset is set once the caption exists.
    caption->offsetX =
        coords::toGL(static_cast<float>(centredLeft(layout.captionLeft, layout.captionWidth, caption->textWidth)));
    if (!symbolName.empty())
        symbol = std::make_unique<ImageRect>(symbolName, 0, 0, AnchorMode::TopLeft, coords::toGL(layout.symbolX),
                                             coords::toGL(layout.symbolY), color, 0);
}

void HudButton::draw(float x, float y, float alpha) {
    if (mode <= Hidden)
        return;
    float left = x + offsetX, top = y + offsetY;
    if (!hilighted && pulsing && mode == Normal && pulsePeriod > 0) {
        normalPicture.draw(left, top, (1 - pulseWeight) * alpha);
        hilightedPicture.draw(left, top, pulseWeight * alpha);
    } else {
        alpha = mode == Disabled ? alpha * 0.5f : alpha;
        (hilighted ? hilightedPicture : normalPicture).draw(left, top, alpha);
    }
    if (symbol)
        symbol->draw(left, top, alpha);
    caption->draw(left, top, alpha);
}

// Returns the id for every action inside the shape, while the sound plays for a press alone. The
// point is in reference pixels, measured from the same place as the offsets.
int HudButton::onMouse(float x, float y, MouseAction action) {
    if (mode != Normal)
        return 0;
    float originX = static_cast<float>(wholePixels(offsetX) + margin);
    float originY = static_cast<float>(wholePixels(offsetY) - margin);
    if (!shape.contains(originX, originY, x, y))
        return 0;
    if (action == MouseAction::Press)
        hudClickSound().play();
    return id;
}

void HudButton::setHilight(bool on) {
    hilighted = on;
    // A pulsing button losing its hilight keeps the white tint until update() blends the colour
    // again.
    if (on)
        tint(hudColors::white);
    else if (!pulsing)
        tint(hudColors::scheme(colorScheme));
}

void HudButton::setMode(Mode newMode) { mode = newMode; }

void HudButton::resetPulse() { pulseTimer = 0.0f; }

void HudButton::update(float dt) {
    if (!pulsing || mode != Normal || pulsePeriod <= 0)
        return;
    pulseTimer += dt;
    // Subtracting the period, rather than zeroing the timer, keeps the overshoot so the rhythm
    // does not drift.
    if (pulseTimer >= pulsePeriod)
        pulseTimer -= pulsePeriod;
    // With a period of 1 the weight is 1 at time 0, 0.5 at 0.25, 0 at 0.5 and climbs back to 1, so
    // resetPulse() restarts from the hilighted look.
    float w = std::fabs(2 * pulseTimer / pulsePeriod - 1);
    // A frame longer than the period can leave the timer beyond it: 1.5 with a period of 1 gives
    // 2, cut to 1 here.
    pulseWeight = w < 0 ? 0 : (w > 1 ? 1 : w);
    // The timer has already advanced, so the pulse carries on in step when the hilight ends.
    if (hilighted)
        return;
    Color from = hudColors::scheme(colorScheme);
    const Color& to = hudColors::white;
    tint(Color{pulseWeight * to.r + (1 - pulseWeight) * from.r, pulseWeight * to.g + (1 - pulseWeight) * from.g,
               pulseWeight * to.b + (1 - pulseWeight) * from.b, pulseWeight * to.a + (1 - pulseWeight) * from.a});
}

void HudButton::tint(Color color) {
    caption->color = color;
    if (symbol)
        symbol->color = color;
}
