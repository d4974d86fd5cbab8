#pragma once
#include <memory>

#include "combat/Vec2.h"
#include "render/ImageMoveLine.h"
#include "render/ImageRect.h"
#include "render/ImageSelectionRect.h"

// The pictures every tutorial hint shares (the mouse with its two buttons, the keys 1 to 3, a
// move line and a selection rectangle) and the points around the station where the scripts'
// hints start and end. Made by the first tutorial step added, once the combat field is laid
// out and with the GL context current; kept for the rest of the process (tests drop them with
// `release`, because each test's GL objects go with its context).
class TutorialHints {
public:
    static constexpr float innerRadius = 0.6616667f;  // 0.9 × the attack radius, 357.3 reference pixels
    static constexpr float outerRadius = 0.8087037f;  // 1.1 × the attack radius, 436.7 reference pixels

    // Which button of the mouse picture shows, and how: none, the left one fading in, held,
    // fading out, then the same three for the right one.
    enum ButtonMode { NoButton = 0, LeftFadeIn, LeftHeld, LeftFadeOut, RightFadeIn, RightHeld, RightFadeOut };

    // The shared hints, made by the first call.
    static TutorialHints& make();
    // The shared hints, or null while no step has been added yet.
    static TutorialHints* get();
    static void release();

    TutorialHints();

    // The point `radius` GL units from the station centre at `angle` radians.
    static Vec2 aroundStation(float radius, float angle);
    // A hint position on whole reference pixels, each coordinate truncated towards zero.
    static Vec2 snapped(Vec2 p);

    // Key k (1 to 3) with its top-left corner at p, the fill lit by `fill` (0 to 1).
    void drawKey(int key, Vec2 p, float fill, float alpha);
    // The mouse at p, its button in `mode`; `fade` runs the fading modes from 0 to 1.
    void drawMouse(Vec2 p, ButtonMode mode, float fade, float alpha);
    // The move line or the selection rectangle from a to e.
    void drawLine(Vec2 a, Vec2 e, float alpha);
    void drawRectangle(Vec2 a, Vec2 e, float alpha);

    // Where the scripts' lines for group 1 and group 2 start and end, a point outside the attack
    // circle to the left of the station and one back inside it.
    Vec2 group1LineStart, group1LineEnd, group2LineStart, group2LineEnd, outPoint, backPoint;

    ImageRect hintMouse, hintLeftButton, hintRightButton;
    ImageRect hintKeyFill[3], hintKeyOutline[3], hintKeyUnderlay[3];
    ImageMoveLine hintMoveLine;
    ImageSelectionRect hintSelectionRect;
};
