#pragma once
#include "render/BackdropCache.h"
#include "render/DriftingBackdropCache.h"
#include "render/Image.h"
#include "render/ImageRect.h"

// The animated space behind every scene: two tinted gas layers and two star layers, each a
// square picture centred on the screen and large enough to cover it at any angle. While
// calm the layers shift with the pointer (nearer layers more); while drifting they turn
// slowly instead; switching between the two eases over half a second.
class SpaceBackdrop {
public:
    enum MotionState { Still = 0, Easing = 1, Drifting = 2 };
    // How draw() puts the layers on the screen: from kept pictures where it can (a still
    // backdrop copied, a drifting one turned from a kept composite), in one pass every frame,
    // or as four blended sprites (the benchmarks compare them).
    enum class DrawPath { Kept, OnePass, FourLayers };

    static constexpr int layerCount = 4;
    // The layers' pictures: gas 1, gas 2, stars 1, stars 2.
    static const char* const layerPictures[layerCount];
    static const float easeTime;   // seconds to cross-fade between calm and drifting
    static const float turnSpeed;  // radians a second while drifting

    // Side of every layer in reference pixels: the screen's diagonal and 3 % more.
    static float layerSize();
    // Largest parallax shift in GL units: the room the 3 % leaves along the diagonal.
    static float parallaxRange();

    SpaceBackdrop();

    // New random gas colours and new random angles. saveColours keeps the new colours as
    // the ones to restore; saveAngles keeps the angles held before this call.
    void recolor(bool saveColours, bool saveAngles);
    // Puts back the saved gas colours and angles.
    void restoreSaved();
    // Advances the parallax or the turning by dt seconds; (pointerX, pointerY) is the mouse in
    // reference pixels, which the calm layers follow.
    void update(float dt, bool drifting, float pointerX, float pointerY);
    // Draws the layers back to front, each turned about the screen's centre: in one pass
    // over the screen, or as four blended sprites when the one-pass program is missing. A
    // backdrop that stands still for a second frame is kept and from then on copied; one
    // that turns as a whole is composited once and from then on drawn as one turned copy
    // (DriftingBackdropCache says how far that may be from the exact picture).
    void draw(float alpha);
    // The four layers as four blended sprites, the picture the one pass reproduces.
    void drawLayers(float alpha);
    // Whether the one-pass program is ready.
    bool drawsInOnePass() const { return composite.program != 0 && composite.vertexArray != 0; }

    ImageRect layers[layerCount];  // gas 1, gas 2, stars 1, stars 2
    float angle[layerCount] = {0, 0, 0, 0};
    Color savedGas[2];
    float savedAngle[layerCount] = {0, 0, 0, 0};
    MotionState motionState = Easing;
    float easeTimer = 0.0f;
    DrawPath drawPath = DrawPath::Kept;

private:
    // The uniform locations of the one-pass program, looked up once.
    struct CompositeUniforms {
        int layerTexture[layerCount] = {-1, -1, -1, -1};
        int layerColor = -1, layerPlace = -1, layerUV = -1, layerSide = -1;
        int shapeScale = -1, halfExtent = -1;
    };
    // Which shape of the one-pass geometry a pass draws.
    enum class PassShape { Screen, TurnedScreen };

    void buildComposite();
    void drawKept(float alpha);
    void drawOnePass(float alpha);
    void drawOnePassOnto(float alpha, PassShape shape, const float halfExtent[2], const float shapeScale[2]);
    BackdropState stateFor(float alpha) const;
    void turn(float dt, float parallaxWeight);
    void applyParallax(float parallaxWeight, float pointerX, float pointerY);

    Image composite;  // the one-pass program and its geometry
    CompositeUniforms uniforms;
    unsigned int edgeSampler = 0;
    BackdropCache cache;
    DriftingBackdropCache driftingCache;
    BackdropState lastState;  // of the frame before
    int stillFrames = 0;      // frames in a row that showed lastState
};
