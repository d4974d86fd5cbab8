#pragma once
#include <cmath>

// A point or direction of the combat field in GL units.
struct Vec2 {
    float x = 0.0f, y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z component of the 3-D cross product: positive when b lies counter-clockwise of a.
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }
inline float angleOf(Vec2 a) { return std::atan2(a.y, a.x); }
inline Vec2 fromAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }
// Turned counter-clockwise by angle radians.
inline Vec2 rotated(Vec2 a, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline bool isFinite(Vec2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }

// Vectors shorter than this have no usable direction.
const float directionEpsilon = 1e-6f;

// The unit vector along a, or `fallback` when a is too short to have a direction (so that no
// NaN ever enters a position or an angle).
inline Vec2 normalizedOr(Vec2 a, Vec2 fallback) {
    float l = length(a);
    return l < directionEpsilon ? fallback : a / l;
}
