#pragma once
#include "combat/Vec2.h"

// The geometry of the combat field in GL units: the station in the middle of the play area
// below the top HUD, the red attack circle around it, and the rectangle ships stay in. Set
// once by the combat scene from the top HUD's height and the station picture's width.
struct CombatField {
    static constexpr float attackRadius = 0.7351852f;  // 397 reference pixels
    static constexpr float margin = 0.06666667f;       // 36 reference pixels
    static constexpr float halfWidth = 1.7777778f;

    // For a top HUD strip `hudHeightPx` reference pixels high and a station picture
    // `stationWidthPx` wide.
    static CombatField make(float hudHeightPx, float stationWidthPx);

    float fieldCentreY = 0.0f;
    Vec2 stationCentre;
    float stationRadius = 0.0f;
    float minX = -1.7111111f, maxX = 1.7111111f, minY = -0.93333333f, maxY = 0.93333333f;  // fieldBounds

    // The point moved into the field's bounds, each axis on its own.
    Vec2 clamp(Vec2 p) const;
};
