#pragma once
#include <vector>

// The clickable outline of a HUD widget or panel: a box hanging down from its origin
// (height is negative), with slanted segments cutting corners off its left side and off its
// right side or middle. All values in reference pixels.
struct HitShape {
    // A cut from the upper point (x0, y0) to the lower point (x1, y1), relative to the origin.
    struct Segment {
        float x0, y0, x1, y1;
    };

    // Whether (px, py) lies inside the shape placed at (originX, originY).
    bool contains(float originX, float originY, float px, float py) const;

    int width = 0, height = 0;
    std::vector<Segment> leftSegments, rightSegments;
};
