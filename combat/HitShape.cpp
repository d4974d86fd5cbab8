/*
 * Tests a convex polygon against circles and upright rectangles by looking for a separating axis:
 * one axis with a gap proves there is no overlap. The constructor stores each edge's normal and
 * the polygon's extent along it in local coordinates, and the tests rotate and shift these to the
 * ship's place. Extents that merely touch count as overlapping.
 */
#include "combat/HitShape.h"

#include "render/Coordinates.h"

#include <algorithm>
#include <cmath>

namespace combat {
HitShape::HitShape(const std::vector<Vec2>& points) : vertices(points) {
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 edge = vertices[(i + 1) % count] - vertices[i];
        float edgeLength = length(edge);
        // A zero-length edge still adds a zero normal, which keeps normals, centres and halfWidths
        // on the same index; the tests skip it.
        normals.push_back(edgeLength > 0.0f ? Vec2{-edge.y / edgeLength, edge.x / edgeLength} : Vec2{});
    }
    for (Vec2 normal : normals) {
        float low = 0.0f, high = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            float p = dot(vertices[i], normal);
            // The first vertex seeds both limits, because the extent need not contain zero.
            low = i == 0 ? p : std::min(low, p);
            high = i == 0 ? p : std::max(high, p);
        }
        float centre = (low + high) / 2;
        centres.push_back(centre);
        halfWidths.push_back(high - centre);
    }
}

HitShape HitShape::shipHull() {
    const float pixels[6][2] = {{64, 19}, {22, 2}, {0, 20}, {0, 44}, {22, 62}, {64, 45}};
    std::vector<Vec2> points;
    // Offsets are taken from pixel (32, 32), y is flipped to point up, and the hull shrinks to
    // 0.9. At reference height 1080, (64, 19) becomes about (0.0533, 0.0217).
    for (const auto& p : pixels)
        points.push_back(
            {(p[0] - 32) / coords::referenceHeight * 2 * 0.9f, -(p[1] - 32) / coords::referenceHeight * 2 * 0.9f});
    return HitShape(points);
}

namespace {
// The extent of the placed polygon's vertices along an axis.
void project(const std::vector<Vec2>& vertices, Vec2 position, float angle, Vec2 axis, float& low, float& high) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        float p = dot(position + rotated(vertices[i], angle), axis);
        low = i == 0 ? p : std::min(low, p);
        high = i == 0 ? p : std::max(high, p);
    }
}

bool separated(float lowA, float highA, float lowB, float highB) { return highA < lowB || highB < lowA; }
}

bool HitShape::overlapsCircle(Vec2 position, float angle, Vec2 centre, float circleRadius) const {
    if (vertices.empty())
        return false;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (normals[i] == Vec2{})
            continue;  // a zero-length edge has no axis
        Vec2 axis = rotated(normals[i], angle);
        // Turning polygon and normal together leaves the stored extent unchanged, so only the
        // position's projection has to be added.
        float mid = centres[i] + dot(position, axis);
        float c = dot(centre, axis);
        if (separated(mid - halfWidths[i], mid + halfWidths[i], c - circleRadius, c + circleRadius))
            return false;
    }
    Vec2 toCentre = centre - position;
    // The edge normals alone can miss the gap to a circle lying off a corner, so the direction
    // towards its centre is tried too. Nearly coincident centres give no usable direction.
    if (length(toCentre) >= directionEpsilon) {
        Vec2 axis = toCentre / length(toCentre);
        float low = 0.0f, high = 0.0f;
        project(vertices, position, angle, axis, low, high);
        float c = dot(centre, axis);
        if (separated(low, high, c - circleRadius, c + circleRadius))
            return false;
    }
    return true;
}

bool HitShape::overlapsRectangle(Vec2 position, float angle, Vec2 rectCentre, float width, float height) const {
    if (vertices.empty())
        return false;
    const Vec2 rectAxes[2] = {{1, 0}, {0, 1}};
    // Absolute values let a negative width or height work like a positive one.
    const float halfExtents[2] = {std::fabs(width) / 2, std::fabs(height) / 2};
    for (int k = 0; k < 2; ++k) {
        float low = 0.0f, high = 0.0f;
        project(vertices, position, angle, rectAxes[k], low, high);
        float c = dot(rectCentre, rectAxes[k]);
        if (separated(low, high, c - halfExtents[k], c + halfExtents[k]))
            return false;
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (normals[i] == Vec2{})
            continue;
        Vec2 axis = rotated(normals[i], angle);
        float mid = centres[i] + dot(position, axis);
        // The rectangle's half extent along a slanted axis: half sizes 0.2 and 0.1 on axis (0.6,
        // 0.8) give 0.12 + 0.08 = 0.2.
        float reach = halfExtents[0] * std::fabs(axis.x) + halfExtents[1] * std::fabs(axis.y);
        float c = dot(rectCentre, axis);
        if (separated(mid - halfWidths[i], mid + halfWidths[i], c - reach, c + reach))
            return false;
    }
    return true;
}
}
