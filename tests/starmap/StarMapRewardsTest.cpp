/*
 * Deals rewards onto the maps under many fixed seeds and checks what lies where, then plays with
 * the exit and the remaining-reward counts. The usual cycle is resetMap, seed, placeRewards, and
 * then a look at the points; seeding comes directly before placing, because the random source is
 * shared and other draws would shift the sequence. Tallies are arrays indexed by RewardKind, so
 * the placed, remaining and expected counts can be compared whole. Some tests also set the shared
 * run's coins and current point, which decide whether a won shop still counts.
 */
#include "starmap/StarMapFixture.h"

#include <array>
#include <set>
#include <tuple>

namespace {
using Counts = std::array<std::int32_t, rewardKindCount>;
using StarMapRewardsTest = StarMapFixture;

// The reward counts of a new game on each map: Reveal, Swap, -Life, +Life, -Coin, +Coin, Shop, Random.
Counts rowOf(const std::string& name) {
    // Each row fills its map exactly: the six kinds before Shop must number one per non-exit point
    // plus one more per shop, as a shop holds two items. "Beginner 3" has 3 such points and 1
    // shop, and 1 + 1 + 1 + 1 = 4 rewards. Random adds nothing to this sum, because a random point
    // holds one of the rewards already counted.
    if (name == "Beginner 1")
        return {0, 0, 0, 2, 0, 0, 0, 0};
    if (name == "Beginner 2")
        return {1, 1, 0, 0, 0, 0, 0, 0};
    if (name == "Beginner 3")
        return {1, 0, 0, 1, 1, 1, 1, 0};
    if (name == "Beginner 4")
        return {1, 1, 0, 2, 1, 1, 1, 0};
    // These three maps have 7 non-exit points: 8 rewards for 6 single points and a shop with two
    // items.
    if (name == "Double 1" || name == "Triple 1" || name == "Branched 1")
        return {1, 1, 1, 2, 1, 2, 1, 2};
    // These have 8 non-exit points, and the row above grows by one +Life.
    if (name == "Crossing 1" || name == "Trident 1" || name == "Variance 1" || name == "Uneven 1")
        return {1, 1, 1, 3, 1, 2, 1, 2};
    // The remaining seven maps have 13 non-exit points: 15 rewards fill 11 single points and two
    // shops with two items each.
    return {2, 1, 1, 5, 2, 4, 2, 4};
}

// The position in Counts is the enumerator's value, so the order of RewardKind must match the
// order of the rows above.
std::size_t at(RewardKind kind) { return static_cast<std::size_t>(kind); }

// A reward without a kind comes back as Shop, which no dealt reward is expected to be, so an empty
// slot fails the equality checks instead of throwing.
RewardKind kindOf(const Reward& reward) { return reward.kind().value_or(RewardKind::Shop); }

// What the points hold, as what the player could tell apart.
Counts placedCounts(const StarMap& starMap) {
    // A point can add to several columns: a shop counts once as Shop and once for each item, and a
    // random point counts as Random and also under the reward it hides. Collected rewards are
    // counted too, unlike in countRemainingRewards.
    Counts counts{};
    for (const auto& point : starMap.points) {
        for (const Reward* reward : {&point->primaryReward, &point->secondaryReward})
            if (reward->kind())
                ++counts[at(*reward->kind())];
        if (point->content == PointContent::Shop)
            ++counts[at(RewardKind::Shop)];
        if (point->content == PointContent::Random)
            ++counts[at(RewardKind::Random)];
    }
    return counts;
}

using PointState = std::tuple<PointContent, PointKind, bool, PointAccess, RewardType, int, bool, RewardType, int, bool>;
// Holds copied values and no addresses, so a snapshot stays comparable after the maps have been
// rebuilt. Point order is kept, which makes a reward on a different point show up as a difference.
std::vector<PointState> snapshot(const StarMap& starMap) {
    std::vector<PointState> state;
    for (const auto& p : starMap.points)
        state.emplace_back(p->content, p->kind, p->discovered, p->access, p->primaryReward.type,
                           p->primaryReward.amount, p->primaryReward.collected, p->secondaryReward.type,
                           p->secondaryReward.amount, p->secondaryReward.collected);
    return state;
}

TEST_F(StarMapRewardsTest, EveryMapGetsOneExitAndExactlyTheRewardsOfItsRow) {
    for (auto& starMap : registry.maps) {
        SCOPED_TRACE(starMap->name);
        std::set<const StarMapPoint*> exitsSeen;
        // The map is reused for all seeds, so resetMap has to clear the previous deal, or its exit
        // and rewards would add to the counts.
        for (unsigned s = 1; s <= 300; ++s) {
            starMap->resetMap();
            seed(s);
            starMap->placeRewards();
            const StarMapPoint* exit = starMap->exitPoint();
            // An assertion rather than an expectation, as the checks below compare points with
            // this exit.
            ASSERT_NE(exit, nullptr);
            exitsSeen.insert(exit);
            int exits = 0;
            for (const auto& point : starMap->points)
                exits += point->content == PointContent::Exit;
            ASSERT_EQ(exits, 1) << "seed " << s;
            ASSERT_EQ(placedCounts(*starMap), rowOf(starMap->name)) << "seed " << s;
            ASSERT_EQ(starMap->countRemainingRewards(), rowOf(starMap->name)) << "nothing is won yet, seed " << s;
            for (const auto& point : starMap->points) {
                // A possible exit that was not chosen has the content Reward but carries none, so
                // content alone does not tell whether there is something to collect.
                if (point->kind == PointKind::PossibleExit) {
                    if (point.get() != exit) {
                        EXPECT_EQ(point->content, PointContent::Reward);
                    }
                    EXPECT_FALSE(point->holdsAnyReward()) << "possible exits hold nothing";
                    continue;
                }
                ASSERT_FALSE(point->primaryReward.isNone()) << "every other point holds a reward, seed " << s;
                // Shops stand on regular points, never on starts, and both slots must be filled:
                // an empty one reads as the kind Shop here and fails.
                if (point->content == PointContent::Shop) {
                    EXPECT_EQ(point->kind, PointKind::Regular);
                    for (const Reward* item : {&point->primaryReward, &point->secondaryReward}) {
                        RewardKind kind = kindOf(*item);
                        EXPECT_TRUE(kind == RewardKind::Reveal || kind == RewardKind::GainLife) << "seed " << s;
                    }
                } else {
                    EXPECT_TRUE(point->secondaryReward.isNone());
                }
                // The empty case was ruled out above, so the kind is a real one. A start point is
                // never dealt a Swap or a lost life.
                if (point->kind == PointKind::Start) {
                    RewardKind kind = kindOf(point->primaryReward);
                    EXPECT_TRUE(kind != RewardKind::Swap && kind != RewardKind::LoseLife) << "seed " << s;
                }
            }
        }
        // Equal sizes mean that the 300 seeds chose every candidate at least once, since the exits
        // seen all come from the possible ones.
        EXPECT_EQ(exitsSeen.size(), starMap->possibleExitPoints.size()) << "each possible exit is the exit sometimes";
    }
}

TEST_F(StarMapRewardsTest, TheFirstThreeMapsAlwaysDealTheSameRewards) {
    StarMap& beginner1 = mapNamed("Beginner 1");
    StarMap& beginner2 = mapNamed("Beginner 2");
    StarMap& beginner3 = mapNamed("Beginner 3");
    std::set<int> beginner2Exits;
    // The seed varies, yet little is left to chance: "Beginner 1" has two equal rewards and one
    // exit, and in "Beginner 2" the start point may not take the Swap, so it gets the Reveal and
    // the other point the Swap.
    for (unsigned s = 1; s <= 100; ++s) {
        for (StarMap* starMap : {&beginner1, &beginner2, &beginner3}) {
            starMap->resetMap();
            seed(s);
            starMap->placeRewards();
        }
        EXPECT_EQ(kindOf(beginner1.points[0]->primaryReward), RewardKind::GainLife);
        EXPECT_EQ(kindOf(beginner1.points[1]->primaryReward), RewardKind::GainLife);
        EXPECT_EQ(beginner1.points[2]->content, PointContent::Exit);

        EXPECT_EQ(kindOf(beginner2.points[0]->primaryReward), RewardKind::Reveal);
        EXPECT_EQ(kindOf(beginner2.points[1]->primaryReward), RewardKind::Swap);
        beginner2Exits.insert(beginner2.points[2]->content == PointContent::Exit ? 2 : 3);
        // The two conditions must differ, so exactly one of the two points is the exit.
        EXPECT_NE(beginner2.points[2]->content == PointContent::Exit,
                  beginner2.points[3]->content == PointContent::Exit);

        const StarMapPoint& shop = *beginner3.points[2];
        EXPECT_EQ(shop.content, PointContent::Shop);
        // The order of the items varies with the seed, so they are compared as a set; two equal
        // items would shrink it to one element and fail.
        std::set<RewardKind> items{kindOf(shop.primaryReward), kindOf(shop.secondaryReward)};
        EXPECT_EQ(items, (std::set<RewardKind>{RewardKind::Reveal, RewardKind::GainLife})) << "seed " << s;
        std::set<RewardKind> starts{kindOf(beginner3.points[0]->primaryReward),
                                    kindOf(beginner3.points[1]->primaryReward)};
        EXPECT_EQ(starts, (std::set<RewardKind>{RewardKind::LoseCoin, RewardKind::GainCoin})) << "seed " << s;
    }
    // Both exits turned up, so the exit is the part of "Beginner 2" that does change.
    EXPECT_EQ(beginner2Exits.size(), 2u);
}

TEST_F(StarMapRewardsTest, DrawsComeInTheirFixedOrder) {
    // "Beginner 3" draws: the exit among 2; the shop among 1, its first item among
    // (Reveal, +Life), its second among the 1 left; a start point among 2 and its reward
    // among (-Coin, +Coin); the last start point among 1 and its reward among the 1 left.
    // No draw decides on random points, as the map has none.
    StarMap& beginner3 = mapNamed("Beginner 3");
    for (unsigned s = 1; s <= 20; ++s) {
        // The first nine values of the seed are read ahead: eight that placing uses up and one to
        // show where it stopped. Reseeding then makes placeRewards see the same values from the
        // start.
        seed(s);
        int draws[9];
        for (int& value : draws)
            value = RandomSource::shared().next();
        // The reset comes before the reseeding, so the sequence starts with placing itself.
        beginner3.resetMap();
        seed(s);
        beginner3.placeRewards();
        SCOPED_TRACE(s);
        // A draw picks an index by remainder: with two possible exits an even value takes the
        // first and an odd value the second.
        EXPECT_EQ(beginner3.exitPoint(), beginner3.possibleExitPoints[draws[0] % 2]);
        RewardKind firstItem = draws[2] % 2 == 0 ? RewardKind::Reveal : RewardKind::GainLife;
        EXPECT_EQ(kindOf(beginner3.points[2]->secondaryReward), firstItem) << "the first item drawn is the second slot";
        RewardKind firstStartReward = draws[5] % 2 == 0 ? RewardKind::LoseCoin : RewardKind::GainCoin;
        EXPECT_EQ(kindOf(beginner3.startPoints[draws[4] % 2]->primaryReward), firstStartReward);
        // An extra or a missing draw inside placeRewards would make the next value differ from the
        // ninth, even if the rewards looked right.
        EXPECT_EQ(RandomSource::shared().next(), draws[8]) << "placing drew exactly eight values";
    }
}

TEST_F(StarMapRewardsTest, AResetMapDealsLikeAFreshOneUnderTheSameSeed) {
    std::vector<std::vector<PointState>> replayed, fresh;
    for (auto& starMap : registry.maps) {
        seed(11);
        starMap->placeRewards();
        // A game played some way: points won and discovered, rewards collected, the exit moved.
        for (std::size_t i = 0; i < starMap->points.size(); i += 2) {
            // Every second point is changed, so the reset has to cope with touched and untouched
            // points side by side.
            starMap->points[i]->access = PointAccess::Unlocked;
            starMap->points[i]->discovered = true;
            starMap->points[i]->primaryReward.collected = true;
        }
        // The exit is revealed before the swap, so a discovered point that no longer holds the
        // exit is among the things to undo.
        starMap->revealExit();
        starMap->swapExit();
        starMap->resetMap();
        seed(42);
        starMap->placeRewards();
        replayed.push_back(snapshot(*starMap));
    }
    // Building again gives maps that have never been dealt or played, in the same order, so index
    // i means the same map in both lists.
    registry.build();
    for (auto& starMap : registry.maps) {
        seed(42);
        starMap->placeRewards();
        fresh.push_back(snapshot(*starMap));
    }
    ASSERT_EQ(replayed.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(replayed[i], fresh[i]) << registry.map(static_cast<int>(i))->name;
}

TEST_F(StarMapRewardsTest, ASizeWithoutACountRowPlacesOnlyTheExit) {
    // Five points with one exit leave four non-exit points, a number none of the registered maps
    // has; the neighbouring sizes 3 and 5 do have rows.
    StarMap four("Four", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 1, 1, 2, 2, 3, 3, 4}, {0}, {4});
    EXPECT_EQ(four.sizeClass(), MapSizeClass::Tiny);
    seed(3);
    four.placeRewards();
    // With no counts there is nothing to deal, but the exit is placed all the same.
    EXPECT_TRUE(four.rewardCounts.empty());
    EXPECT_EQ(four.exitPoint(), four.points[4].get());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four.points[i]->content, PointContent::Reward);
        EXPECT_TRUE(four.points[i]->primaryReward.isNone());
    }
    EXPECT_EQ(four.drawReward().type, RewardType::None) << "an empty pool gives no reward";
}

TEST_F(StarMapRewardsTest, RevealShowsTheExitAndSwapMovesItToAnotherPossibleExit) {
    StarMap& beginner2 = mapNamed("Beginner 2");
    for (unsigned s = 1; s <= 40; ++s) {
        beginner2.resetMap();
        seed(s);
        beginner2.placeRewards();
        StarMapPoint* exit = beginner2.exitPoint();
        // Points 2 and 3 are the two possible exits, so whichever is not the exit must be where
        // the swap takes it.
        StarMapPoint* other = exit == beginner2.points[2].get() ? beginner2.points[3].get() : beginner2.points[2].get();
        beginner2.revealExit();
        EXPECT_TRUE(exit->discovered);
        EXPECT_EQ(exit->access, PointAccess::Hidden) << "revealing does not make it reachable";
        EXPECT_FALSE(other->discovered);
        EXPECT_EQ(exit->pointLabel(), PointLabel::Exit);

        beginner2.swapExit();
        EXPECT_EQ(beginner2.exitPoint(), other) << "seed " << s;
        // The labels follow both the content and the discovered flag: the old exit stays
        // discovered and now shows as empty, while the new one still looks like any undiscovered
        // candidate.
        EXPECT_EQ(exit->pointLabel(), PointLabel::Empty) << "the revealed location lost the exit";
        EXPECT_EQ(other->pointLabel(), PointLabel::PossibleExit) << "the new location is not discovered";
    }
}

TEST_F(StarMapRewardsTest, SwapTradesEverythingTheTwoPointsHoldAndReachesEveryOtherExit) {
    StarMap& branched = mapNamed("Branched 1");
    std::set<StarMapPoint*> reached;
    for (unsigned s = 1; s <= 60; ++s) {
        branched.resetMap();
        seed(s);
        branched.placeRewards();
        StarMapPoint* exit = branched.exitPoint();
        // Non-exit candidates normally hold nothing, so each gets a collected coin as a marker.
        // After the swap the marker has to sit on the old exit and be gone from the new one, which
        // shows that whole rewards move, with their collected flag.
        for (StarMapPoint* point : branched.possibleExitPoints)
            if (point != exit)
                point->primaryReward = Reward{RewardType::Coin, 1, true};
        branched.swapExit();
        StarMapPoint* moved = branched.exitPoint();
        ASSERT_NE(moved, exit) << "seed " << s;
        reached.insert(moved);
        EXPECT_TRUE(moved->primaryReward.isNone());
        EXPECT_EQ(exit->content, PointContent::Reward);
        EXPECT_EQ(exit->primaryReward.type, RewardType::Coin);
        EXPECT_TRUE(exit->primaryReward.collected);
    }
    // All four possible exits were reached, although a swap never leaves the exit where it was.
    EXPECT_EQ(reached.size(), 4u);
}

TEST_F(StarMapRewardsTest, SwapDoesNothingWithOnePossibleExitOrNoExitPlaced) {
    StarMap& beginner1 = mapNamed("Beginner 1");
    seed(9);
    beginner1.placeRewards();
    beginner1.swapExit();
    EXPECT_EQ(beginner1.exitPoint(), beginner1.points[2].get());

    StarMap& crossing = mapNamed("Crossing 2");
    // The full state is compared, because before placing there is no exit pointer to check and a
    // stray discovered flag or moved reward would otherwise go unseen.
    std::vector<PointState> before = snapshot(crossing);
    crossing.swapExit();
    crossing.revealExit();
    EXPECT_EQ(snapshot(crossing), before) << "no exit placed yet";
}

TEST_F(StarMapRewardsTest, RemainingRewardsLeaveOutWhatIsTakenAndShopsThatAreClosed) {
    StarMap& beginner3 = mapNamed("Beginner 3");
    GameRun& run = GameRun::shared();
    StarMapPoint& shop = *beginner3.points[2];
    StarMapPoint& start = *beginner3.points[0];
    struct Case {
        const char* what;
        bool shopWon, shopCurrent;
        int coins;
        bool itemsBought, startCollected;
        Counts expected;
    };
    // The fresh row is the full deal. A won shop that is closed takes its Reveal, its +Life and
    // its own Shop entry out, leaving the two start rewards: {0, 0, 0, 0, 1, 1, 0, 0}. A sold-out
    // shop that is still open loses the two items but keeps the Shop entry.
    const Case cases[] = {
        {"fresh", false, false, 0, false, false, {1, 0, 0, 1, 1, 1, 1, 0}},
        {"won shop left behind", true, false, 5, false, false, {0, 0, 0, 0, 1, 1, 0, 0}},
        {"won shop stood on with a coin", true, true, 1, false, false, {1, 0, 0, 1, 1, 1, 1, 0}},
        {"won shop stood on without coins", true, true, 0, false, false, {0, 0, 0, 0, 1, 1, 0, 0}},
        {"open shop sold out", true, true, 1, true, false, {0, 0, 0, 0, 1, 1, 1, 0}},
        {"start reward collected", false, false, 0, false, true, {1, 0, 0, 1, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        beginner3.resetMap();
        seed(21);
        beginner3.placeRewards();
        // The seed decides which start point holds -Coin. Putting it on point 0 ties the collected
        // start reward to one known column of the expected counts.
        if (kindOf(start.primaryReward) != RewardKind::LoseCoin)
            std::swap(start.primaryReward, beginner3.points[1]->primaryReward);
        shop.access = c.shopWon ? PointAccess::Unlocked : PointAccess::Hidden;
        // A won shop counts as open while the player stands on it with at least one coin, so both
        // values are set for each case.
        run.currentPoint = c.shopCurrent ? &shop : nullptr;
        run.coins = c.coins;
        shop.primaryReward.collected = shop.secondaryReward.collected = c.itemsBought;
        start.primaryReward.collected = c.startCollected;
        EXPECT_EQ(beginner3.countRemainingRewards(), c.expected) << c.what;
    }
    // The run state outlives this test, so it should not keep pointing at the shop.
    run.currentPoint = nullptr;
}

TEST_F(StarMapRewardsTest, AWonRandomPointStillCountsItsRewardUntilCollected) {
    StarMap& crossing = mapNamed("Crossing 2");
    seed(8);
    crossing.placeRewards();
    StarMapPoint* random = nullptr;
    for (const auto& point : crossing.points)
        if (!random && point->content == PointContent::Random)
            random = point.get();
    ASSERT_NE(random, nullptr);
    // The hidden kind is noted before the point is won, to follow the same column through all
    // three counts.
    std::size_t kind = at(kindOf(random->primaryReward));
    Counts before = crossing.countRemainingRewards();
    random->access = PointAccess::Unlocked;
    Counts won = crossing.countRemainingRewards();
    // Winning the point uncovers it, so it leaves the Random column; its reward stays in its own
    // column until it is collected.
    EXPECT_EQ(won[at(RewardKind::Random)], before[at(RewardKind::Random)] - 1);
    EXPECT_EQ(won[kind], before[kind]);
    random->primaryReward.collected = true;
    EXPECT_EQ(crossing.countRemainingRewards()[kind], before[kind] - 1);
}
}
