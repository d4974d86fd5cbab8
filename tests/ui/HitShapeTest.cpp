/*
 * Checks HitShape::contains on one box with two cut corners, first with the origin at (0, 0) and
 * then with it moved.
 */
#include "ui/HitShape.h"

#include <gtest/gtest.h>

namespace {
TEST(HitShapeTest, BoxAndCornerCuts) {
    // A 100 × 50 box with the top-left corner cut from (20, 0) to (0, −20) and the lower right
    // cut from (100, −30) to (80, −50).
    const HitShape shape{100, -50, {{20, 0, 0, -20}}, {{100, -30, 80, -50}}};
    struct Case {
        const char* what;
        float x, y;
        bool inside;
    };
    // Y grows upwards, so the box lies at negative y; its edges and cut lines count as inside. At
    // y −5 the left cut is at x 15, so x 5 is out; at y −40 the right cut is at x 90, so x 85 is
    // in.
    const Case cases[] = {
        {"middle", 50, -25, true},
        {"left of the box", -1, -25, false},
        {"right of the box", 101, -25, false},
        {"above the box", 50, 1, false},
        {"below the box", 50, -51, false},
        {"top-right corner: no segment covers that height", 100, 0, true},
        {"bottom-left corner", 0, -50, true},
        {"cut off by the left segment", 5, -5, false},
        {"right of the left segment", 15, -10, true},
        {"on the left segment's line", 10, -10, true},
        {"cut off by the right segment", 95, -45, false},
        {"left of the right segment", 85, -40, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape.contains(0, 0, c.x, c.y), c.inside) << c.what;
    // Relative to (10, −10) the two points are (50, −25) and (5, −5), both known from the table.
    EXPECT_TRUE(shape.contains(10, -10, 60, -35)) << "points are taken relative to the origin";
    EXPECT_FALSE(shape.contains(10, -10, 15, -15));
}
}
