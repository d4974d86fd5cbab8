#pragma once
#include "render/BackdropCache.h"
#include "render/Image.h"
#include "render/OffscreenTarget.h"

// Keeps the backdrop composited into one picture that covers the drawing area at any turn, so
// that a drifting backdrop, whose four layers turn together, is drawn as one turned copy of
// it: one texture read a pixel instead of four.
//
// How far the copy may be from the exact picture: every layer lies within largestShift
// pixels of its exact place (the copy turns each layer's parallax shift with the layer, the
// screen does not; see displacement), and the copy is the exact picture sampled once more, so
// each of its pixels lies within the range of the exact picture's pixels next to it. Once a
// state is further off, the composite is made again.
//
// The composite lives in a texture, which the turned copy samples.
class DriftingBackdropCache {
public:
    static constexpr float largestShift = 0.25f;  // pixels of the viewport

    // Where the composite pass draws: the composite's half size in GL units, and the scale
    // that turns a shape circumscribing the unit circle into one covering what any turn of
    // the drawing area reaches.
    struct CaptureArea {
        float halfExtent[2] = {0, 0};
        float shapeScale[2] = {0, 0};
    };

    DriftingBackdropCache() = default;
    DriftingBackdropCache(const DriftingBackdropCache&) = delete;
    DriftingBackdropCache& operator=(const DriftingBackdropCache&) = delete;

    // How far, in pixels of the viewport, a layer of `now` is drawn from its exact place when a
    // composite of `kept` is drawn turned by the angle the first layer has turned since;
    // infinity when anything but the angles and shifts differs.
    static float displacement(const BackdropState& kept, const BackdropState& now);
    // Whether `now` is `before` turned as a whole: every layer by the same angle (but for
    // rounding), the shifts and everything else unchanged.
    static bool turnedAsAWhole(const BackdropState& before, const BackdropState& now);

    // Whether the kept composite, turned, shows this state within largestShift.
    bool holds(const BackdropState& state) const;
    // Draws into the composite from now until endCapture; false, with nothing changed, when it
    // cannot be made (a side beyond the context's limits, an incomplete framebuffer).
    bool beginCapture(const BackdropState& state, CaptureArea& area);
    void endCapture();
    // Draws the composite over the viewport, turned to the state's first angle.
    void drawTurned(const BackdropState& state);
    void forget() { valid = false; }

private:
    bool ensureProgram();

    OffscreenTarget target{OffscreenTarget::Colour::Texture};
    bool valid = false;
    BackdropState kept;
    float keptHalf[2] = {0, 0};
    Image turnedCopy;  // program and full-screen quad of the turned copy
    int turnUniform = -1, screenHalfUniform = -1, keptHalfUniform = -1;
    int programGeneration = -1;
};
