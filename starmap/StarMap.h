#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "starmap/DifficultyLevel.h"
#include "starmap/Reward.h"
#include "starmap/StarMapConnection.h"
#include "starmap/StarMapPoint.h"

// One star map: a fixed graph of points and connections with start points and possible
// exits, and what its points hold in the game being played (one exit, shops, rewards and
// random rewards, distributed afresh for every game). It draws itself, scaled for the
// navigation screen or for a small preview.
class StarMap {
public:
    struct Coordinate {
        float x, y;
    };

    // Builds the points (centred on the layout's bounding box, times scale) and the
    // connections. A pair naming a point outside the map is skipped, and so is an index left
    // over after the last whole pair.
    StarMap(const std::string& name, const std::vector<Coordinate>& coordinates,
            const std::vector<std::int32_t>& connectionPairs, const std::vector<std::int32_t>& startIndices,
            const std::vector<std::int32_t>& possibleExitIndices, float scale = 1.0f, bool alternateRewardSet = false);

    // Distributes the exit, the shops, the rewards and the random rewards of a new game,
    // drawing from the shared random source in a fixed order, so that a seed fixes the outcome.
    void placeRewards();
    // Forgets the game played: no rewards, only the start points discovered and reachable.
    void resetMap();
    // A kind still left in the pool, taken from its count; no reward when the pool is empty.
    Reward drawReward();
    // The kinds drawReward may pick from now: those of the list with a count left.
    void setRewardPool(std::initializer_list<RewardKind> kinds);

    // The Reveal reward: the exit's location becomes discovered.
    void revealExit();
    // The Swap reward: the exit trades what it holds with another possible exit picked at
    // random. Nothing happens with fewer than two possible exits or while no exit is placed.
    void swapExit();

    // How many of each reward kind the player can still get, for the rewards HUD. A won
    // shop counts only while it is open.
    std::array<std::int32_t, rewardKindCount> countRemainingRewards() const;

    // Points that are not possible exits, counted over the points built.
    int nonExitPointCount() const;
    MapSizeClass sizeClass() const;
    // The point holding the exit, or null before the rewards are placed.
    StarMapPoint* exitPoint() const;

    // Draws the map centred at (x, y) GL units; vertexScale scales the whole picture about
    // the screen centre (a preview passes its position divided by it), pointScale the point
    // pictures, lineScaleY the thickness of the lines. Reachable points pulse with pulse
    // (1 = steady) unless the revealed exit can be entered, which then pulses alone.
    void draw(float x, float y, float alpha, float vertexScale, float pointScale, float lineScaleY, float pulse);

    std::vector<Coordinate> coordinates;  // layout units, in point order
    std::vector<std::int32_t> connectionPairs;
    std::vector<std::int32_t> startIndices, possibleExitIndices;
    float scale = 1.0f;  // GL units per layout unit
    std::vector<std::unique_ptr<StarMapPoint>> points;
    std::vector<StarMapConnection> connections;
    std::vector<StarMapPoint*> regularPoints, startPoints, possibleExitPoints;
    std::vector<std::int32_t> rewardCounts;  // by RewardKind; empty for a size without a count row
    std::vector<RewardKind> rewardPool;
    std::string name;
    bool alternateRewardSet = false;  // the second count row of a map with two non-exit points

private:
    void buildPoints();
    std::vector<StarMapPoint*>& pointsOfKind(PointKind kind);
    void buildConnections();
    void placeExit();
    void placeShop(std::vector<StarMapPoint*>& candidates);
    // Gives a random point of the list its reward, making it a random point with a chance
    // of randomsLeft in total (or less when none are left), and removes it from the list.
    void placeReward(std::vector<StarMapPoint*>& candidates, int total, int& randomsLeft);
    const StarMapPoint* enterableRevealedExit() const;
};
