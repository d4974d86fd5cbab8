/*
 * Derives everything needed to draw a line from its two end points. Angle, midpoint and length are
 * computed once in the constructor, while thick() reads the points' current access on each call.
 */
#include "starmap/StarMapConnection.h"

#include "render/Coordinates.h"
#include "starmap/StarMapPoint.h"

#include <cmath>

namespace {
// A line picture as wide as the connection is long and as high as the picture itself.
ImageRect lineSprite(const char* picture, float lengthPx) {
    return ImageRect(picture, lengthPx, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
}
}

StarMapConnection::StarMapConnection(StarMapPoint& from, StarMapPoint& to) : a(&from), b(&to) {
    float dx = to.x - from.x, dy = to.y - from.y;
    angle = std::atan2(dy, dx);
    midX = (from.x + to.x) / 2;
    midY = (from.y + to.y) / 2;
    // Half of referenceHeight converts GL units to pixels: a distance of 0.5 becomes a quarter of
    // the reference height.
    length = std::sqrt(dx * dx + dy * dy) * 0.5f * coords::referenceHeight;
    thinImage = lineSprite("Star Map Connection Line Thin.png", length);
    thickImage = lineSprite("Star Map Connection Line Thick.png", length);
}

bool StarMapConnection::thick() const {
    return a->access == PointAccess::Unlocked || b->access == PointAccess::Unlocked;
}
