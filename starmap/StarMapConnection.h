#pragma once
#include "render/ImageRect.h"

class StarMapPoint;

// A line between two points of a star map, with its thin look (not yet won) and thick look
// (an end point won), stretched to the distance between the points.
struct StarMapConnection {
    // Both points belong to the same map and outlive the connection.
    StarMapConnection(StarMapPoint& a, StarMapPoint& b);

    // Whether either end point has been won, which draws the line thick.
    bool thick() const;

    StarMapPoint* a = nullptr;
    StarMapPoint* b = nullptr;
    ImageRect thinImage, thickImage;
    float angle = 0.0f;              // radians, from a towards b
    float midX = 0.0f, midY = 0.0f;  // GL units relative to the map's centre
    float length = 0.0f;             // reference pixels
};
