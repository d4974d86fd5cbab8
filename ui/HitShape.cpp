#include "ui/HitShape.h"

namespace {
// The side of the segment's line the point lies on: negative left of it, positive right of
// it (looking down the segment). A segment only judges points within its height range.
bool rejects(const HitShape::Segment& s, float dx, float dy, bool leftSide) {
    if (!(s.y0 >= dy && dy >= s.y1))
        return false;
    float c = (s.y0 - s.y1) * (dx - s.x1) + (dy - s.y1) * (s.x1 - s.x0);
    return leftSide ? c < 0 : c > 0;
}
}

bool HitShape::contains(float originX, float originY, float px, float py) const {
    float dx = px - originX, dy = py - originY;
    if (dx < 0 || dx > static_cast<float>(width) || dy > 0 || dy < static_cast<float>(height))
        return false;
    for (const Segment& s : leftSegments)
        if (rejects(s, dx, dy, true))
            return false;
    for (const Segment& s : rightSegments)
        if (rejects(s, dx, dy, false))
            return false;
    return true;
}
