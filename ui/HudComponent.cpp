/*
 * Gives the widget operations defaults that do nothing, so a kind overrides just those it needs.
 */
#include "ui/HudComponent.h"

#include "render/Coordinates.h"

#include <cmath>

void HudComponent::draw(float, float, float) {}
int HudComponent::onMouse(float, float, MouseAction) { return 0; }
void HudComponent::setHilight(bool) {}
void HudComponent::setIndex(int) {}
void HudComponent::setMode(Mode) {}
void HudComponent::setValue(float) {}
void HudComponent::resetPulse() {}
void HudComponent::update(float) {}

int HudComponent::wholePixels(float glUnits) {
    // Without the rounding, 99.99999 would be cut to 99; a true fraction such as -20.7 becomes
    // -20.
    double px = std::round(static_cast<double>(glUnits) * coords::pixelsPerUnit * 1000.0) / 1000.0;
    return static_cast<int>(std::trunc(px));
}
