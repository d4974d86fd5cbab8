#pragma once
#include <cstdint>
#include <vector>

#include "starmap/PointLabel.h"
#include "starmap/Reward.h"

// What a point holds; Reward covers a point with no reward too.
enum class PointContent : std::int32_t { Reward = 0, Exit = 1, Shop = 2, Random = 3 };
// The fixed role of a point in its layout.
enum class PointKind : std::int32_t { Regular = 0, Start = 1, PossibleExit = 2 };
// How far the player has got to a point: not yet reachable, enterable, or won.
enum class PointAccess : std::int32_t { Hidden = 0, Reachable = 1, Unlocked = 2 };

// One point of a star map: its place, its role, what it holds and what the player knows of
// it. Owned by its map; neighbours refer to points of the same map.
class StarMapPoint {
public:
    // x, y in GL units relative to the map's centre. Start points begin discovered and
    // reachable, all others hidden.
    StarMapPoint(PointKind kind, float x, float y);

    // Back to the state of a fresh map: no rewards, hidden unless a start point.
    void reset();

    // Whether either reward slot holds something.
    bool holdsAnyReward() const { return !primaryReward.isNone() || !secondaryReward.isNone(); }
    // A shop sells only while the player stands on it (it is the current point) with coins.
    bool shopIsOpen() const;
    // What the point popup shows for this point; always a label of the table.
    PointLabel pointLabel() const;

    PointContent content = PointContent::Reward;
    PointKind kind = PointKind::Regular;
    bool discovered = false;
    PointAccess access = PointAccess::Hidden;
    std::vector<StarMapPoint*> neighbours;  // in the order the connections were added
    float x = 0.0f, y = 0.0f;
    Reward primaryReward;    // the reward of a Reward or Random point, or the first shop item
    Reward secondaryReward;  // the second shop item
};
