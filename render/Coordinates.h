#pragma once

// The game lays out in reference pixels of a 1920 × 1080 screen, origin at the centre, y up,
// and draws in GL units of 540 reference pixels, so the drawing area spans x ±16/9, y ±1.
// Angles are radians.
namespace coords {
constexpr float referenceWidth = 1920.0f;
constexpr float referenceHeight = 1080.0f;
constexpr float pixelsPerUnit = referenceHeight / 2.0f;
constexpr float aspectRatio = 1.7777778f;
constexpr float pi = 3.1415927f;
constexpr float degree = pi / 180.0f;

// Reference pixels to GL units: p / 1080 doubled, in that order.
inline float toGL(float referencePixels) { return referencePixels / referenceHeight * 2.0f; }
// GL units to reference pixels.
constexpr float toPixels(float glUnits) { return glUnits * pixelsPerUnit; }
}
