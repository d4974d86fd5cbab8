/*
 * Turns a map layout into linked points, deals out a game's contents at random, answers questions
 * about them during play and draws them. The constructor creates the points and then links them;
 * the vector points owns them, while the lists by kind and the neighbour lists hold plain
 * pointers. placeRewards loads rewardCounts from a table, and the draws use those counts up
 * through rewardPool, so the order of its steps matters. Later calls find the exit and the rewards
 * through the contents set there.
 */
#include "starmap/StarMap.h"

#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "starmap/StarMapPointSprites.h"

#include <algorithm>

namespace {
// The reward counts of a new game by the number of non-exit points, in RewardKind order:
// Reveal, Swap, -Life, +Life, -Coin, +Coin, Shop, Random. The six reward counts add up to
// the non-exit points plus the shops, so every such point gets one reward and a shop two.
struct CountRow {
    // Start and regular points together; possible exits are left out whether or not they hold the
    // exit.
    int nonExitPoints;
    bool alternate;
    std::int32_t counts[rewardKindCount];
};

// In the 13-point row, 2 + 1 + 1 + 5 + 2 + 4 = 15 rewards serve 13 points, two of them shops with
// two rewards each.
const CountRow countRows[] = {
    {2, false, {0, 0, 0, 2, 0, 0, 0, 0}},  {2, true, {1, 1, 0, 0, 0, 0, 0, 0}},  {3, false, {1, 0, 0, 1, 1, 1, 1, 0}},
    {5, false, {1, 1, 0, 2, 1, 1, 1, 0}},  {7, false, {1, 1, 1, 2, 1, 2, 1, 2}}, {8, false, {1, 1, 1, 3, 1, 2, 1, 2}},
    {13, false, {2, 1, 1, 5, 2, 4, 2, 4}},
};

// The alternate set tells apart only the maps with two non-exit points.
const CountRow* countRowFor(int nonExitPoints, bool alternate) {
    for (const CountRow& row : countRows)
        if (row.nonExitPoints == nonExitPoints && (nonExitPoints != 2 || row.alternate == alternate))
            return &row;
    // Without a row the counts stay empty, so no shop or Random point is placed and each draw
    // gives Reward::none().
    return nullptr;
}

// The bound must not be 0, as the remainder would divide by zero; each caller makes sure its list
// is not empty.
int randomBelow(std::size_t bound) { return RandomSource::shared().next() % static_cast<int>(bound); }

bool listed(const std::vector<std::int32_t>& indices, std::int32_t index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

// Gives 0 for an empty list too, which is what rewardCounts is when the map size has no table row.
int countOf(const std::vector<std::int32_t>& counts, RewardKind kind) {
    std::size_t index = static_cast<std::size_t>(kind);
    return index < counts.size() ? counts[index] : 0;
}

// One point's pictures: a reachable point swings between its small and large look with the
// pulse, a won or unknown one shows its plain picture, an open shop its shop picture.
void drawPoint(const StarMapPoint& point, float x, float y, float alpha, float vertexScale, float pointScale,
               float pulse) {
    StarMapPointSprites& sprites = StarMapPointSprites::shared();
    auto put = [&](ImageRect& sprite, float a) {
        sprite.drawFull(x, y, 0, a, vertexScale, pointScale, pointScale, sprite.color, -1);
    };
    bool possibleExit = point.kind == PointKind::PossibleExit;
    // Access may still be Hidden here: revealExit only sets discovered. Such an exit gets pulse 1
    // from draw and so stands at its large look until a neighbour is won.
    if (point.discovered && point.access != PointAccess::Unlocked) {
        if (possibleExit && point.content == PointContent::Exit) {
            put(sprites.regularSmall, alpha * (1 - pulse));
            put(sprites.possibleExitLarge, alpha * pulse);
        } else if (possibleExit) {
            put(sprites.possibleExitSmall, alpha);
        } else {
            put(sprites.regularSmall, alpha * (1 - pulse));
            // Drawn twice to be nearly solid at full pulse without a single opaque layer: with
            // ordinary alpha blending, two layers at 0.75 cover 1 - 0.25 * 0.25 = 0.9375.
            put(sprites.regularLarge, alpha * pulse * 0.75f);
            put(sprites.regularLarge, alpha * pulse * 0.75f);
        }
    } else if (possibleExit) {
        put(sprites.possibleExitSmall, alpha);
    } else if (point.discovered && point.content == PointContent::Shop && point.shopIsOpen() &&
               point.holdsAnyReward()) {
        // Past the first branch a discovered point is an unlocked one, so a shop looks like any
        // regular point until it is won.
        put(sprites.shop, alpha);
    } else {
        put(sprites.regularSmall, alpha);
    }
}
}

// Points must exist before the connections, which refer to them by index. Rewards are not placed
// here.
StarMap::StarMap(const std::string& mapName, const std::vector<Coordinate>& layoutCoordinates,
                 const std::vector<std::int32_t>& pairs, const std::vector<std::int32_t>& starts,
                 const std::vector<std::int32_t>& possibleExits, float mapScale, bool alternate)
    : coordinates(layoutCoordinates), connectionPairs(pairs), startIndices(starts), possibleExitIndices(possibleExits),
      scale(mapScale), name(mapName), alternateRewardSet(alternate) {
    buildPoints();
    buildConnections();
}

// Centres the layout's bounding box on the origin before scaling: x values from 100 to 300 give an
// offset of -200 and run from -100 to 100 at scale 1. Points keep the order of the coordinates,
// because the connection pairs use the same indices.
void StarMap::buildPoints() {
    float offsetX = 0, offsetY = 0;
    if (!coordinates.empty()) {
        auto [minX, maxX] = std::minmax_element(coordinates.begin(), coordinates.end(),
                                                [](const Coordinate& l, const Coordinate& r) { return l.x < r.x; });
        auto [minY, maxY] = std::minmax_element(coordinates.begin(), coordinates.end(),
                                                [](const Coordinate& l, const Coordinate& r) { return l.y < r.y; });
        offsetX = -(minX->x + maxX->x) / 2;
        offsetY = -(minY->y + maxY->y) / 2;
    }
    points.reserve(coordinates.size());
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        std::int32_t index = static_cast<std::int32_t>(i);
        // An index listed both as a start and as a possible exit becomes a start.
        PointKind kind = listed(startIndices, index)          ? PointKind::Start
                         : listed(possibleExitIndices, index) ? PointKind::PossibleExit
                                                              : PointKind::Regular;
        points.push_back(std::make_unique<StarMapPoint>(kind, (coordinates[i].x + offsetX) * scale,
                                                        (coordinates[i].y + offsetY) * scale));
        pointsOfKind(kind).push_back(points.back().get());
    }
}

std::vector<StarMapPoint*>& StarMap::pointsOfKind(PointKind kind) {
    if (kind == PointKind::Start)
        return startPoints;
    return kind == PointKind::PossibleExit ? possibleExitPoints : regularPoints;
}

void StarMap::buildConnections() {
    std::int32_t count = static_cast<std::int32_t>(points.size());
    auto inMap = [count](std::int32_t index) { return index >= 0 && index < count; };
    connections.reserve(connectionPairs.size() / 2);
    // Testing k + 1 leaves out an unpaired last index: with five entries, k takes 0 and 2 and
    // stops at 4.
    for (std::size_t k = 0; k + 1 < connectionPairs.size(); k += 2) {
        std::int32_t a = connectionPairs[k], b = connectionPairs[k + 1];
        if (!inMap(a) || !inMap(b))
            continue;
        StarMapPoint& from = *points[static_cast<std::size_t>(a)];
        StarMapPoint& to = *points[static_cast<std::size_t>(b)];
        connections.emplace_back(from, to);
        // Linked both ways, so winning either point opens the other.
        from.neighbours.push_back(&to);
        to.neighbours.push_back(&from);
    }
    if (connectionPairs.size() % 2 != 0)
        logLine("ERROR: Star map connection list ends with an unpaired point index name = ", quoted(name));
}

int StarMap::nonExitPointCount() const { return static_cast<int>(points.size() - possibleExitPoints.size()); }

// Sizes outside 1 to 5 and 13 fall to Short, including 7, 8 and 0.
MapSizeClass StarMap::sizeClass() const {
    int n = nonExitPointCount();
    if (n >= 1 && n <= 5)
        return MapSizeClass::Tiny;
    return n == 13 ? MapSizeClass::Normal : MapSizeClass::Short;
}

// Each kind with a count left enters once. The counts carry over from one pool to the next, so a
// kind used up by the shops does not come back for later points.
void StarMap::setRewardPool(std::initializer_list<RewardKind> kinds) {
    rewardPool.clear();
    for (RewardKind kind : kinds)
        if (countOf(rewardCounts, kind) >= 1)
            rewardPool.push_back(kind);
}

// Picks evenly among the kinds in the pool, whatever their counts: with 2 Reveal and 5 GainLife
// left, each has the same chance. A kind leaves the pool when its last reward is drawn.
Reward StarMap::drawReward() {
    if (rewardPool.empty())
        return Reward::none();
    int i = randomBelow(rewardPool.size());
    RewardKind kind = rewardPool[static_cast<std::size_t>(i)];
    if (countOf(rewardCounts, kind) <= 0)
        return Reward::none();
    std::int32_t& count = rewardCounts[static_cast<std::size_t>(kind)];
    --count;
    if (count < 1)
        rewardPool.erase(rewardPool.begin() + i);
    return Reward::of(kind);
}

// Goes from the most restricted places to the least: shops take only Reveal and GainLife, starts
// take four kinds, and regular points take what is left of all six. Filling regular points first
// could use up what the shops need. An exit marked earlier is not cleared here, so old contents
// must be reset before placing again.
void StarMap::placeRewards() {
    rewardCounts.clear();
    if (const CountRow* row = countRowFor(nonExitPointCount(), alternateRewardSet))
        rewardCounts.assign(row->counts, row->counts + rewardKindCount);
    int shops = countOf(rewardCounts, RewardKind::Shop);
    int randoms = countOf(rewardCounts, RewardKind::Random);
    // Copies, because each placement erases its point from the list while the map's own lists must
    // stay whole.
    std::vector<StarMapPoint*> regular = regularPoints, starts = startPoints;
    placeExit();
    setRewardPool({RewardKind::Reveal, RewardKind::GainLife});
    for (int i = 0; i < shops; ++i)
        placeShop(regular);
    // Start points never begin the game with a lost life or a moved exit.
    setRewardPool({RewardKind::Reveal, RewardKind::GainLife, RewardKind::LoseCoin, RewardKind::GainCoin});
    while (!starts.empty())
        placeReward(starts, static_cast<int>(starts.size() + regular.size()), randoms);
    setRewardPool({RewardKind::Reveal, RewardKind::Swap, RewardKind::LoseLife, RewardKind::GainLife,
                   RewardKind::LoseCoin, RewardKind::GainCoin});
    while (!regular.empty())
        placeReward(regular, static_cast<int>(regular.size()), randoms);
}

void StarMap::placeExit() {
    if (possibleExitPoints.empty())
        return;
    StarMapPoint& exit = *possibleExitPoints[static_cast<std::size_t>(randomBelow(possibleExitPoints.size()))];
    exit.content = PointContent::Exit;
    exit.primaryReward = Reward::none();
    exit.secondaryReward = Reward::none();
}

// Candidates are regular points only, so a shop is never a start point. Erasing the chosen one
// keeps placeReward from overwriting it.
void StarMap::placeShop(std::vector<StarMapPoint*>& candidates) {
    if (candidates.empty())
        return;
    int i = randomBelow(candidates.size());
    Reward first = drawReward();
    Reward second = drawReward();
    StarMapPoint& shop = *candidates[static_cast<std::size_t>(i)];
    shop.content = PointContent::Shop;
    shop.primaryReward = second;
    shop.secondaryReward = first;
    candidates.erase(candidates.begin() + i);
}

// The candidates must not be empty, and total counts all points still to be filled, this one
// included. randomsLeft is shared by the start and regular loops.
void StarMap::placeReward(std::vector<StarMapPoint*>& candidates, int total, int& randomsLeft) {
    int i = randomBelow(candidates.size());
    Reward reward = drawReward();
    // The chance is randomsLeft in total: with 4 Randoms for 11 points it is 4 in 11, then 3 in 10
    // after a hit or 4 in 10 after a miss. Once both numbers are equal each remaining point
    // becomes Random, so none is left over.
    bool random = randomsLeft >= 1 && RandomSource::shared().next() % total < randomsLeft;
    if (random)
        --randomsLeft;
    StarMapPoint& point = *candidates[static_cast<std::size_t>(i)];
    point.content = random ? PointContent::Random : PointContent::Reward;
    point.primaryReward = reward;
    point.secondaryReward = Reward::none();
    candidates.erase(candidates.begin() + i);
}

void StarMap::resetMap() {
    for (const std::unique_ptr<StarMapPoint>& point : points)
        point->reset();
}

StarMapPoint* StarMap::exitPoint() const {
    for (StarMapPoint* point : possibleExitPoints)
        if (point->content == PointContent::Exit)
            return point;
    return nullptr;
}

// Access is left alone: the exit is seen but cannot be entered until a neighbour is won. Without
// an exit nothing happens.
void StarMap::revealExit() {
    if (StarMapPoint* exit = exitPoint())
        exit->discovered = true;
}

// Only content and rewards move; discovered and access stay with their points. A revealed exit is
// therefore hidden again unless its new place was already discovered.
void StarMap::swapExit() {
    std::size_t exits = possibleExitPoints.size();
    StarMapPoint* exit = exitPoint();
    if (exits < 2 || !exit)
        return;
    // Another possible exit at random: index i among the others, skipping the exit itself.
    std::size_t exitIndex = static_cast<std::size_t>(
        std::find(possibleExitPoints.begin(), possibleExitPoints.end(), exit) - possibleExitPoints.begin());
    std::size_t i = static_cast<std::size_t>(randomBelow(exits - 1));
    // With three possible exits and the exit at index 1, i = 0 picks 0 and i = 1 picks 2.
    StarMapPoint& other = *possibleExitPoints[i < exitIndex ? i : i + 1];
    std::swap(exit->content, other.content);
    std::swap(exit->primaryReward, other.primaryReward);
    std::swap(exit->secondaryReward, other.secondaryReward);
}

// Rewards are counted by kind, and shops and Random points get a count of their own on top: an
// unwon Random point hiding a GainCoin adds one to GainCoin and one to Random.
std::array<std::int32_t, rewardKindCount> StarMap::countRemainingRewards() const {
    std::array<std::int32_t, rewardKindCount> counts{};
    auto add = [&counts](RewardKind kind) { ++counts[static_cast<std::size_t>(kind)]; };
    for (const std::unique_ptr<StarMapPoint>& point : points) {
        bool shop = point->content == PointContent::Shop;
        bool won = point->access == PointAccess::Unlocked;
        bool open = point->shopIsOpen();
        for (const Reward* reward : {&point->primaryReward, &point->secondaryReward}) {
            std::optional<RewardKind> kind = reward->kind();
            // Goods left in a won shop that has closed can no longer be bought, so they do not
            // count.
            if (!kind || reward->collected || (shop && won && !open))
                continue;
            add(*kind);
        }
        if (shop && (!won || (open && point->holdsAnyReward())))
            add(RewardKind::Shop);
        else if (point->content == PointContent::Random && !won)
            add(RewardKind::Random);
    }
    return counts;
}

// Being discovered is not enough: a neighbour must be won before the exit can be reached.
const StarMapPoint* StarMap::enterableRevealedExit() const {
    for (const std::unique_ptr<StarMapPoint>& point : points) {
        if (point->content != PointContent::Exit || !point->discovered)
            continue;
        for (const StarMapPoint* neighbour : point->neighbours)
            if (neighbour->access == PointAccess::Unlocked)
                return point.get();
    }
    return nullptr;
}

// Lines go first so that the points are painted over their ends. pointScale affects the points
// alone and lineScaleY the lines alone.
void StarMap::draw(float x, float y, float alpha, float vertexScale, float pointScale, float lineScaleY, float pulse) {
    for (StarMapConnection& connection : connections) {
        ImageRect& line = connection.thick() ? connection.thickImage : connection.thinImage;
        line.drawFull(x + connection.midX, y + connection.midY, connection.angle, alpha, vertexScale, 1, lineScaleY,
                      line.color, -1);
    }
    float exitPulse = 1, otherPulse = pulse;
    // Once the exit can be entered, it alone pulses and the other points hold still. Its swing is
    // narrowed to 0.33 to 1, so it never fades out: pulse 0.5 gives 0.665. At pulse 1 both values
    // would be 1 anyway, so the search is skipped.
    if (pulse < 1 && enterableRevealedExit()) {
        otherPulse = 1;
        exitPulse = pulse * 0.67f + 0.33f;
    }
    for (const std::unique_ptr<StarMapPoint>& point : points) {
        float p = point->content == PointContent::Exit ? exitPulse : otherPulse;
        drawPoint(*point, x + point->x, y + point->y, alpha, vertexScale, pointScale, p);
    }
}
