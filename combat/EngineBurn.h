#pragma once
#include "combat/Vec2.h"

// One of a ship's eight thruster flames: where it sits on the hull and which way it pushes,
// in the ship's own coordinates, and how strongly it burns now (0 when dark).
struct EngineBurn {
    Vec2 direction;
    Vec2 position;
    float intensity = 0.0f;
};
