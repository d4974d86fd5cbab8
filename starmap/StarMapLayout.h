#pragma once
#include <cstdint>
#include <vector>

// The fixed shape of one star map as the designer drew it: points in layout units with
// their role, connections as point-index pairs. The registry builds its maps from these.
struct StarMapLayout {
    enum Mark { Plain, Start, Exit };  // Exit marks a possible exit
    struct Point {
        float x, y;
        Mark mark;
    };

    const char* name;
    std::vector<Point> points;
    std::vector<std::int32_t> connectionPairs;
    bool alternateRewardSet;

    // The eighteen maps in registry order.
    static const std::vector<StarMapLayout>& all();
    // GL units per layout unit for every map of the game.
    static constexpr float scale = 0.3f;
};
