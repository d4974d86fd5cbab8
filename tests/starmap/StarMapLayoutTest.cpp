/*
 * Compares the eighteen registered maps with a table of expected shapes, then looks closely at one
 * layout's geometry, at the release of the registry and at a deliberately malformed map. The
 * fixture rebuilds the registry for each test, so a test may release it or build maps of its own.
 * The table loop pairs row and map by index, which makes registry order part of what is tested.
 * The release test and the malformed-map test also read the newest log under the fixture's home
 * folder.
 */
#include "starmap/StarMapFixture.h"

#include <cmath>
#include <set>

namespace {
using StarMapLayoutTest = StarMapFixture;

// The counts depend on one another: nonExit is points minus possibleExits, so a new row has to
// keep that sum. Starts count as non-exit points.
struct MapRow {
    const char* name;
    int points, nonExit, starts, possibleExits, connections;
    MapSizeClass size;
};

// Row i describes registry.map(i), so rows have to stay in registration order. For example
// "Crossing 2" has 15 points, 2 of them possible exits, which leaves 13 non-exit points.
const MapRow mapRows[] = {
    // clang-format off
    {"Beginner 1", 3, 2, 1, 1, 2, MapSizeClass::Tiny},     {"Beginner 2", 4, 2, 1, 2, 3, MapSizeClass::Tiny},
    {"Beginner 3", 5, 3, 2, 2, 4, MapSizeClass::Tiny},     {"Beginner 4", 7, 5, 2, 2, 6, MapSizeClass::Tiny},
    {"Crossing 1", 10, 8, 2, 2, 10, MapSizeClass::Short},  {"Crossing 2", 15, 13, 2, 2, 16, MapSizeClass::Normal},
    {"Double 1", 9, 7, 1, 2, 8, MapSizeClass::Short},      {"Double 2", 15, 13, 1, 2, 14, MapSizeClass::Normal},
    {"Triple 1", 10, 7, 1, 3, 9, MapSizeClass::Short},     {"Triple 2", 16, 13, 1, 3, 15, MapSizeClass::Normal},
    {"Trident 1", 11, 8, 2, 3, 10, MapSizeClass::Short},   {"Trident 2", 16, 13, 2, 3, 15, MapSizeClass::Normal},
    {"Branched 1", 11, 7, 1, 4, 10, MapSizeClass::Short},  {"Branched 2", 17, 13, 1, 4, 16, MapSizeClass::Normal},
    {"Variance 1", 12, 8, 1, 4, 12, MapSizeClass::Short},  {"Variance 2", 17, 13, 1, 4, 17, MapSizeClass::Normal},
    {"Uneven 1", 11, 8, 1, 3, 10, MapSizeClass::Short},    {"Uneven 2", 16, 13, 1, 3, 15, MapSizeClass::Normal},
    // clang-format on
};

// Points reachable from the start points along connections.
std::set<const StarMapPoint*> reachableFromStarts(const StarMap& starMap) {
    // A point enters the open list just when its insertion into seen succeeds, so maps with loops
    // still end the walk. Several start points are searched together, so a map in separate parts
    // passes if each part has a start.
    std::set<const StarMapPoint*> seen(starMap.startPoints.begin(), starMap.startPoints.end());
    std::vector<const StarMapPoint*> open(starMap.startPoints.begin(), starMap.startPoints.end());
    while (!open.empty()) {
        const StarMapPoint* point = open.back();
        open.pop_back();
        for (const StarMapPoint* next : point->neighbours)
            if (seen.insert(next).second)
                open.push_back(next);
    }
    return seen;
}

TEST_F(StarMapLayoutTest, EveryMapHasItsPointsKindsSizeAndConnections) {
    // Stops the test on a wrong count, as the loop dereferences registry.map(i) for all eighteen
    // indices.
    ASSERT_EQ(registry.count(), 18);
    for (int i = 0; i < 18; ++i) {
        const MapRow& row = mapRows[i];
        const StarMap& starMap = *registry.map(i);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(starMap.name, row.name) << "registry order";
        EXPECT_EQ(static_cast<int>(starMap.points.size()), row.points);
        EXPECT_EQ(starMap.nonExitPointCount(), row.nonExit);
        EXPECT_EQ(static_cast<int>(starMap.startPoints.size()), row.starts);
        EXPECT_EQ(static_cast<int>(starMap.possibleExitPoints.size()), row.possibleExits);
        // Together with the per-list counts this shows that no point is missing from the three
        // lists or listed twice in place of another.
        EXPECT_EQ(starMap.regularPoints.size() + starMap.startPoints.size() + starMap.possibleExitPoints.size(),
                  starMap.points.size());
        EXPECT_EQ(static_cast<int>(starMap.connections.size()), row.connections) << "no pair was skipped";
        EXPECT_EQ(starMap.sizeClass(), row.size);
        EXPECT_EQ(starMap.alternateRewardSet, starMap.name == "Beginner 2");
        EXPECT_FLOAT_EQ(starMap.scale, 0.3f);
        EXPECT_EQ(reachableFromStarts(starMap).size(), starMap.points.size()) << "every point can be reached";
        for (const auto& point : starMap.points) {
            EXPECT_EQ(point->discovered, point->kind == PointKind::Start);
            EXPECT_EQ(point->access, point->kind == PointKind::Start ? PointAccess::Reachable : PointAccess::Hidden);
            EXPECT_TRUE(point->primaryReward.isNone() && point->secondaryReward.isNone());
        }
        // The limits start far outside any layout, so the first point replaces all four. A box
        // centred on the origin has opposite edges that cancel out, hence the sums near zero.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& point : starMap.points) {
            minX = std::min(minX, point->x);
            maxX = std::max(maxX, point->x);
            minY = std::min(minY, point->y);
            maxY = std::max(maxY, point->y);
        }
        EXPECT_NEAR(minX + maxX, 0.0f, 1e-5f) << "centred";
        EXPECT_NEAR(minY + maxY, 0.0f, 1e-5f) << "centred";
    }
}

TEST_F(StarMapLayoutTest, PointsAndConnectionsLieWhereTheLayoutPutsThem) {
    const StarMap& beginner2 = mapNamed("Beginner 2");
    // Layout (0, 0), (1, 0), (2, -0.5), (2, 0.5): the box centre (1, 0) moves to the origin.
    const float expected[4][2] = {{-0.3f, 0}, {0, 0}, {0.3f, -0.15f}, {0.3f, 0.15f}};
    // Each point is its layout position minus the box centre, times the default scale 0.3: (2,
    // -0.5) becomes (1, -0.5) and then (0.3, -0.15).
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(beginner2.points[i]->x, expected[i][0], 1e-6f) << i;
        EXPECT_NEAR(beginner2.points[i]->y, expected[i][1], 1e-6f) << i;
    }
    const StarMapConnection& straight = beginner2.connections[0];
    EXPECT_EQ(straight.a, beginner2.points[0].get());
    EXPECT_EQ(straight.b, beginner2.points[1].get());
    // Positions and lengths use different units: the two points lie 0.3 apart, and 162 / 0.3 gives
    // 540 length units for one position unit.
    EXPECT_NEAR(straight.length, 162.0f, 1e-3f) << "one layout unit at scale 0.3";
    EXPECT_NEAR(straight.thinImage.width, 162.0f, 1e-3f);
    EXPECT_NEAR(straight.thickImage.width, 162.0f, 1e-3f);
    EXPECT_FLOAT_EQ(straight.thinImage.height, 6.0f) << "the picture's own height";
    EXPECT_NEAR(straight.midX, -0.15f, 1e-6f);
    const StarMapConnection& down = beginner2.connections[1];
    EXPECT_NEAR(down.angle, std::atan2(-0.15f, 0.3f), 1e-6f);
    EXPECT_NEAR(down.midY, -0.075f, 1e-6f);
    // The middle point is an end of all three connections, so its list shows that a connection
    // registers itself with both ends.
    const std::vector<StarMapPoint*> middleNeighbours{beginner2.points[0].get(), beginner2.points[2].get(),
                                                      beginner2.points[3].get()};
    EXPECT_EQ(beginner2.points[1]->neighbours, middleNeighbours) << "in the order the connections were added";
}

TEST_F(StarMapLayoutTest, ReleaseLogsEveryMapInOrderAndClearsTheRunState) {
    // The run state points into map 3, so these pointers would dangle if release deleted the maps
    // without clearing them.
    GameRun::shared().currentMap = registry.map(3);
    GameRun::shared().currentPoint = registry.map(3)->points[0].get();
    registry.release();
    EXPECT_EQ(registry.count(), 0);
    EXPECT_EQ(registry.map(0), nullptr);
    EXPECT_EQ(GameRun::shared().currentMap, nullptr);
    EXPECT_EQ(GameRun::shared().currentPoint, nullptr);
    std::vector<std::string> released;
    for (const std::string& line : readLines(newestLog(home)))
        if (line.rfind("Deallocated star map", 0) == 0)
            released.push_back(line);
    ASSERT_EQ(released.size(), 18u);
    EXPECT_EQ(released.front(), "Deallocated star map name = \"Beginner 1\"");
    EXPECT_EQ(released[5], "Deallocated star map name = \"Crossing 2\"");
    EXPECT_EQ(released.back(), "Deallocated star map name = \"Uneven 2\"");
}

TEST_F(StarMapLayoutTest, AMalformedLayoutKeepsItsWholePairsAndCountsTheBuiltPoints) {
    // Four points; a pair naming point 9, an index left over at the end; the start point also
    // listed as a possible exit, a possible exit listed twice and one outside the map.
    StarMap broken("Broken", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 1, 1, 9, 2, 3, 3}, {0, 0}, {3, 3, 7, 0}, 0.3f);
    // The index list is read two at a time: (0, 1) is kept, (1, 9) is dropped, (2, 3) is kept and
    // the last 3 has no partner. The connection after the dropped pair therefore has index 1.
    ASSERT_EQ(broken.connections.size(), 2u);
    EXPECT_EQ(broken.connections[1].a, broken.points[2].get());
    EXPECT_EQ(broken.connections[1].b, broken.points[3].get());
    EXPECT_EQ(broken.points[1]->neighbours.size(), 1u) << "the pair with point 9 was skipped";
    EXPECT_EQ(broken.points[0]->kind, PointKind::Start) << "a start point stays one when also listed as an exit";
    // Of the listed exits 3, 3, 7 and 0 just the first 3 remains.
    ASSERT_EQ(broken.possibleExitPoints.size(), 1u);
    // Four built points less one accepted exit give 3; counting the four listed exits instead
    // would give 0.
    EXPECT_EQ(broken.nonExitPointCount(), 3);
    EXPECT_EQ(broken.sizeClass(), MapSizeClass::Tiny);

    seed(5);
    broken.placeRewards();
    // With a single possible exit the outcome of the exit draw does not depend on the seed.
    EXPECT_EQ(broken.points[3]->content, PointContent::Exit);
    ASSERT_EQ(broken.rewardCounts.size(), 8u) << "the three-point row applies";
    // The three-point row is the one "Beginner 3" uses, with one shop among three filled points.
    int shops = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(broken.points[i]->primaryReward.isNone()) << "point " << i << " got a reward";
        shops += broken.points[i]->content == PointContent::Shop;
    }
    EXPECT_EQ(shops, 1);

    bool logged = false;
    for (const std::string& line : readLines(newestLog(home)))
        logged =
            logged || line == "ERROR: Star map connection list ends with an unpaired point index name = \"Broken\"";
    EXPECT_TRUE(logged);
}
}
