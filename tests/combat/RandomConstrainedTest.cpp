/*
 * Draws whole bags from RandomConstrained and counts the hits in their entries. The weight at
 * place k stands for entries with k hits, and the multiplier repeats the set, so a full bag gives
 * exact counts whatever the order of drawing. An emptied bag is filled again by the next draw.
 */
#include "combat/RandomConstrained.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
int hitsIn(const RandomConstrained::Entry& entry) {
    return static_cast<int>(std::count(entry.begin(), entry.end(), true));
}

// Every entry is n long with its hits first.
bool hitsComeFirst(const RandomConstrained::Entry& entry) {
    return std::is_partitioned(entry.begin(), entry.end(), [](bool hit) { return hit; });
}

TEST(RandomConstrainedTest, EveryFullBagGivesTheWeightedCountsOfHits) {
    struct Case {
        const char* what;
        int n, multiplier;
        std::vector<int> weights;
        std::map<int, int> perBag;
    };
    // Weights {4, 5, 1} with multiplier 2 give 4 × 2, 5 × 2 and 1 × 2 entries, 20 in all. With n =
    // 1 the weight for two hits is capped at one hit and joins that count: 1 + 1 = 2.
    const Case cases[] = {
        {"explosive mines: 8 without a hit, 10 with one, 2 with two", 3, 2, {4, 5, 1}, {{0, 8}, {1, 10}, {2, 2}}},
        {"the round's same-or-mixed draw: one true in three", 1, 1, {2, 1}, {{0, 2}, {1, 1}}},
        {"bolts fired by damage: 0 to 3 of 6 aimed", 6, 2, {1, 1, 1, 1}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"more weights than the pattern is long: at most n hits", 1, 1, {1, 1, 1}, {{0, 1}, {1, 2}}},
        {"a negative weight adds nothing", 2, 1, {1, -3, 2}, {{0, 1}, {2, 2}}},
    };
    RandomSource::shared().seed(7);
    for (const Case& c : cases) {
        RandomConstrained bag(c.n, c.multiplier, c.weights);
        int bagSize = 0;
        for (const auto& kv : c.perBag)
            bagSize += kv.second;
        for (int round = 0; round < 3; ++round) {
            // Counted afresh for each bag, since totals over three bags could hide an entry that
            // slipped from one into the next.
            std::map<int, int> counts;
            for (int i = 0; i < bagSize; ++i) {
                RandomConstrained::Entry entry = bag.draw();
                ASSERT_EQ(entry.size(), static_cast<std::size_t>(c.n)) << c.what;
                EXPECT_TRUE(hitsComeFirst(entry)) << c.what;
                ++counts[hitsIn(entry)];
            }
            EXPECT_EQ(counts, c.perBag) << c.what << ", bag " << round;
            EXPECT_TRUE(bag.bag.empty()) << c.what;
        }
    }
}

TEST(RandomConstrainedTest, ABagThatCannotBeFilledDrawsNothing) {
    struct Case {
        const char* what;
        int n, multiplier;
        std::vector<int> weights;
    };
    const Case cases[] = {
        {"no pattern length", 0, 2, {1, 1}},
        {"no multiplier", 3, 0, {1, 1}},
        {"no weights", 3, 2, {}},
        {"weights that add no entry", 3, 2, {0, -1}},
    };
    for (const Case& c : cases) {
        RandomConstrained bag(c.n, c.multiplier, c.weights);
        // An empty entry means that nothing was drawn, and a second draw must end the same way as
        // the first.
        EXPECT_TRUE(bag.draw().empty()) << c.what;
        EXPECT_TRUE(bag.draw().empty()) << c.what;
    }
}
}
