/*
 * Keeps one process-wide set of hint pictures and draws them wherever the caller asks. The points
 * around the station are worked out once, at construction, from the combat field's centre, so the
 * field must be laid out before the first make. Drawing calls reuse the same picture objects and
 * overwrite their state each time.
 */
#include "tutorial/TutorialHints.h"

#include "combat/CombatRound.h"
#include "platform/ProcessWide.h"
#include "render/Coordinates.h"

#include <cmath>
#include <string>

namespace {
const float degrees = coords::degree;
const Color white{1, 1, 1, 1};

std::unique_ptr<TutorialHints>& instance() { return processWide<std::unique_ptr<TutorialHints>>(); }

// A hint picture at its own size with its top-left corner on the hint position.
ImageRect hintPicture(const std::string& name) { return ImageRect(name, 0, 0, AnchorMode::TopLeft, 0, 0, white, 0); }

std::string keyPicture(int key, const char* part) {
    return "Tutorial Keyboard Button " + std::to_string(key) + " " + part + ".png";
}
}

TutorialHints& TutorialHints::make() {
    if (!instance())
        instance() = std::make_unique<TutorialHints>();
    return *instance();
}

TutorialHints* TutorialHints::get() { return instance().get(); }

// Pointers and references handed out earlier dangle after this; the next make builds a new set.
void TutorialHints::release() { instance().reset(); }

// backPoint is computed from the two line starts, so they must stay declared before it. Starts at
// 165 and 195 degrees put it about 0.639 units left of the centre, at the same height.
TutorialHints::TutorialHints()
    : group1LineStart(aroundStation(innerRadius, 165 * degrees)),
      group1LineEnd(aroundStation(innerRadius, 90 * degrees)),
      group2LineStart(aroundStation(innerRadius, 195 * degrees)),
      group2LineEnd(aroundStation(innerRadius, 270 * degrees)), outPoint(aroundStation(outerRadius, 180 * degrees)),
      backPoint((group1LineStart + group2LineStart) / 2), hintMouse(hintPicture("Tutorial Mouse and Cursor.png")),
      hintLeftButton(hintPicture("Tutorial Mouse Left Button.png")),
      hintRightButton(hintPicture("Tutorial Mouse Right Button.png")) {
    for (int k = 0; k < 3; ++k) {
        hintKeyFill[k] = hintPicture(keyPicture(k + 1, "Fill"));
        hintKeyOutline[k] = hintPicture(keyPicture(k + 1, "Outline"));
        hintKeyUnderlay[k] = hintPicture(keyPicture(k + 1, "Underlay"));
    }
}

Vec2 TutorialHints::aroundStation(float radius, float angle) {
    return CombatRound::shared().field.stationCentre + fromAngle(angle) * radius;
}

Vec2 TutorialHints::snapped(Vec2 p) {
    // One unit is 540 reference pixels: 0.6616667 gives 357.3, which is cut to 357, and the
    // negative value to -357.
    auto snap = [](float v) { return std::trunc(v * 0.5f * coords::referenceHeight) / coords::referenceHeight * 2.0f; };
    return {snap(p.x), snap(p.y)};
}

void TutorialHints::drawKey(int key, Vec2 p, float fill, float alpha) {
    if (key < 1 || key > 3)
        return;
    int k = key - 1;
    // The layers go from back to front, and only the middle one is dimmed by the fill.
    hintKeyUnderlay[k].draw(p.x, p.y, alpha);
    hintKeyFill[k].draw(p.x, p.y, alpha * fill);
    hintKeyOutline[k].draw(p.x, p.y, alpha);
}

void TutorialHints::drawMouse(Vec2 p, ButtonMode mode, float fade, float alpha) {
    hintMouse.draw(p.x, p.y, alpha);
    if (mode == NoButton)
        return;
    ImageRect& button = mode <= LeftFadeOut ? hintLeftButton : hintRightButton;
    // Relies on the enum order, left modes 1 to 3 and right modes 4 to 6: RightFadeOut gives 5 % 3
    // = 2. NoButton has to return earlier, as it would give -1 here.
    int stage = (mode - LeftFadeIn) % 3;  // 0 fading in, 1 held, 2 fading out
    float strength = stage == 0 ? fade : stage == 1 ? 1.0f : 1.0f - fade;
    button.draw(p.x, p.y, alpha * strength);
}

void TutorialHints::drawLine(Vec2 a, Vec2 e, float alpha) {
    // The line object is shared between calls, so both ends are first put at a, replacing what the
    // last hint left.
    hintMoveLine.lineStart = {a.x, a.y};
    hintMoveLine.lineEnd = {a.x, a.y};
    hintMoveLine.setEnd(e.x, e.y);
    hintMoveLine.draw(alpha);
}

void TutorialHints::drawRectangle(Vec2 a, Vec2 e, float alpha) {
    hintSelectionRect.firstCornerX = a.x * coords::pixelsPerUnit;
    hintSelectionRect.firstCornerY = a.y * coords::pixelsPerUnit;
    // The offset is the midpoint in the units of a and e, while corner and size are scaled to
    // pixels. The absolute differences let a drag run in any direction: x from 0.2 to -0.2 gives
    // offset 0 and width 0.4 units.
    hintSelectionRect.offsetX = (a.x + e.x) / 2;
    hintSelectionRect.offsetY = (a.y + e.y) / 2;
    hintSelectionRect.width = std::fabs(a.x - e.x) * coords::pixelsPerUnit;
    hintSelectionRect.height = std::fabs(a.y - e.y) * coords::pixelsPerUnit;
    hintSelectionRect.draw(alpha);
}
