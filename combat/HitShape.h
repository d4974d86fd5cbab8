#pragma once
#include <vector>

#include "combat/Vec2.h"

namespace combat {
// A convex polygon around a unit for separating-axis tests: its vertices in the unit's own
// coordinates (GL units), each edge's normal and the vertices' projection onto it.
// Named apart from the HUD's hit shape by its namespace.
class HitShape {
public:
    HitShape() = default;
    // Vertices in order around the polygon; the last edge closes to the first vertex.
    explicit HitShape(const std::vector<Vec2>& vertices);

    // The ship hull: six points of the 64 × 64 sprite, centred, y up, scaled by 0.9.
    static HitShape shipHull();

    // Whether a circle overlaps the shape turned by `angle` and placed at `position`. Axes: the
    // edge normals and the line from the shape's position to the circle's centre.
    bool overlapsCircle(Vec2 position, float angle, Vec2 centre, float radius) const;
    // Whether an axis-aligned rectangle (centre, full width and height) overlaps the placed shape.
    bool overlapsRectangle(Vec2 position, float angle, Vec2 rectCentre, float width, float height) const;

    std::vector<Vec2> normals;
    std::vector<Vec2> vertices;
    std::vector<float> centres, halfWidths;  // per normal: the projection's middle and half extent
};
}
