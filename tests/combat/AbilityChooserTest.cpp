/*
 * Calls assignAbilities for chosen rounds and maps, then checks the two groups' abilities, the
 * turrets, the chooser's remaining pairs, the settings file and the log. Maps 0 and 1 follow fixed
 * tables; the other maps normally draw on a pool that is split into pairs, one of which is used up
 * per round. The pool is kept in the shared Settings, while the pairs, the pool's level and the
 * previous pair belong to the chooser. Tests therefore prepare one or the other to start from a
 * given state, and a new chooser begins without pairs.
 */
#include "AbilityRoundFixture.h"
#include "support/GlFixture.h"

#include "platform/SettingsFile.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
using Pair = AbilityChooser::Pair;
const int tiny = static_cast<int>(MapSizeClass::Tiny);
const int shortMap = static_cast<int>(MapSizeClass::Short);
const int normalMap = static_cast<int>(MapSizeClass::Normal);

// The choice of a round's abilities on a round with all eight turrets.
class AbilityChooserTest : public AbilityRoundFixture {
protected:
    // The catalogue index of a group's ability this round, -1 for none.
    int chosen(int group) const {
        // Groups count from 1, the array from 0. The search compares addresses, so a null ability
        // matches no entry and falls through to -1.
        const Ability* a = groupAbilities[group - 1];
        for (int i = 0; i < AbilityCatalogue::size; ++i)
            if (a == &catalogue->at(i))
                return i;
        return -1;
    }
    Pair choose(AbilityChooser& chooser, int roundsPlayed, int mapIndex, int sizeClass) {
        // Writes into the fixture's groupAbilities, which chosen() then translates back into
        // catalogue indexes.
        chooser.assignAbilities(*catalogue, AbilityChoiceContext{roundsPlayed, mapIndex, sizeClass}, groupAbilities);
        return {chosen(1), chosen(2)};
    }
    std::vector<std::string> savedSettings() const { return readLines(home.userFolder() + "settings.txt"); }
    // The leading :: is needed because this member hides the free function of the same name.
    bool logHas(const std::string& line) const { return ::logHas(home, line); }
    // How often each ability stands in the pairs left and the pair just taken.
    static std::map<int, int> slotsInPairs(const AbilityChooser& chooser) {
        // Needs at least one choice made from a pool, since previousPair starts as {-1, -1} and
        // would be counted under -1. A same pair such as {9, 9} adds two to its ability, and
        // swapped groups don't alter the counts.
        std::map<int, int> slots;
        for (const std::vector<Pair>* list : {&chooser.samePairs, &chooser.mixedPairs})
            for (const Pair& p : *list) {
                ++slots[p.first];
                ++slots[p.second];
            }
        ++slots[chooser.previousPair.first];
        ++slots[chooser.previousPair.second];
        return slots;
    }
};

TEST_F(AbilityChooserTest, TheFirstTwoMapsFollowTheirTablesByRound) {
    struct Case {
        const char* what;
        int mapIndex, rounds;
        Pair expected;
    };
    const Case cases[] = {
        {"first map, first round: no abilities", 0, 0, {-1, -1}},
        {"first map, second round: bolts for group 1", 0, 1, {3, -1}},
        {"first map, third round: shields for group 2", 0, 2, {-1, 0}},
        {"first map, fourth round", 0, 3, {3, 0}},
        {"first map, every later round", 0, 7, {3, 0}},
        {"no map or one not in the registry plays as the first", -1, 1, {3, -1}},
        {"second map, first round", 1, 0, {3, 0}},
        {"second map, second round", 1, 1, {3, 3}},
        {"second map, third round", 1, 2, {0, 0}},
        {"second map, later rounds", 1, 5, {3, 0}},
    };
    for (const Case& c : cases) {
        // A new chooser for each case, so untouched pairs can be recognised by their starting
        // values.
        AbilityChooser chooser;
        EXPECT_EQ(choose(chooser, c.rounds, c.mapIndex, tiny), c.expected) << c.what;
        EXPECT_EQ(chooser.previousPair, Pair(-1, -1)) << c.what << ": the fixed tables leave the pairs alone";
        EXPECT_TRUE(chooser.samePairs.empty() && chooser.mixedPairs.empty()) << c.what;
        for (const std::unique_ptr<Turret>& t : round().turrets) {
            // The turrets must follow the group result, and a group without an ability hides its
            // labels.
            EXPECT_EQ(t->ability, groupAbilities[t->group - 1]) << c.what;
            EXPECT_EQ(t->labelVisible, t->ability != nullptr) << c.what;
        }
    }
    EXPECT_TRUE(logHas("Ability unit type selected 1  Purple Bolt Activated By Dmg 1X"));
    EXPECT_TRUE(logHas("Ability unit type selected 2  Shield Timer"));
}

TEST_F(AbilityChooserTest, OrderLabelsAndOffsetsFollowTheActivationCode) {
    // The values index expectedLabel below, so both must keep the same order.
    enum Labels { InOrder, Unknown, One, Two, Hidden };
    struct Case {
        const char* what;
        Pair pair;
        int group;
        Labels labels;
        bool shuffled;
        bool quarters;
        bool staggered;
    };
    const Case cases[] = {
        {"ordered timer: 1 to 4 along the rim", {0, 0}, 1, InOrder, false, true, false},
        {"random order: hidden behind ?", {1, 0}, 1, Unknown, true, true, false},
        {"staggered, group 1", {5, 5}, 1, Unknown, true, true, false},
        {"staggered, group 2 with the same ability: an eighth later", {5, 5}, 2, Unknown, true, true, true},
        {"staggered, group 2 with another ability", {13, 5}, 2, Unknown, true, true, false},
        {"two target zones: group 2 an eighth later", {23, 24}, 2, Unknown, true, true, true},
        {"all at once", {11, 0}, 1, One, false, false, false},
        {"once on damage", {3, 4}, 1, One, false, false, false},
        {"twice on damage", {3, 4}, 2, Two, false, false, false},
        {"no ability", {-1, 0}, 1, Hidden, false, false, false},
    };
    for (const Case& c : cases) {
        givePair(c.pair.first, c.pair.second);
        const Ability* a = groupAbilities[c.group - 1];
        std::vector<int> numbers;
        for (const std::unique_ptr<Turret>& t : round().turrets) {
            if (t->group != c.group)
                continue;
            numbers.push_back(t->orderNumber);
            const std::string expectedLabel[] = {std::to_string(t->orderNumber), "?", "1", "2", ""};
            EXPECT_EQ(t->orderLabel.text, expectedLabel[c.labels]) << c.what;
            EXPECT_EQ(t->labelVisible, c.labels != Hidden) << c.what;
            float expected = 0.0f;
            // Besides choosing the formula, this protects the case without an ability, where a is
            // null and has no period to read. Order number 3 starts at 2/4 of the period, or at
            // 5/8 when staggered, which puts group 2 halfway between the turrets of a group 1 with
            // the same period.
            if (c.quarters)
                expected =
                    static_cast<float>(t->orderNumber - 1) * a->period / 4 + (c.staggered ? a->period / 8 : 0.0f);
            EXPECT_FLOAT_EQ(t->activationOffset, expected) << c.what << ", turret " << t->index;
        }
        std::vector<int> sorted = numbers;
        // Sorting shows that each number from 1 to 4 is given exactly once, whatever the order.
        std::sort(sorted.begin(), sorted.end());
        if (c.labels != Hidden) {
            EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4})) << c.what;
        }
        // The order itself is checked only when it is fixed, as a shuffle may also happen to give
        // 1, 2, 3, 4.
        if (!c.shuffled && c.labels != Hidden) {
            EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4})) << c.what;
        }
    }
}

TEST_F(AbilityChooserTest, RandomOrdersComeInEveryPermutation) {
    std::set<std::vector<int>> seen;
    // Four turrets have 4! = 24 orders. If all are equally likely, the chance that 400 tries miss
    // one of them is about one in a million.
    for (int i = 0; i < 400; ++i) {
        givePair(5, -1);
        std::vector<int> numbers;
        for (const std::unique_ptr<Turret>& t : round().turrets)
            if (t->group == 1)
                numbers.push_back(t->orderNumber);
        seen.insert(numbers);
    }
    EXPECT_EQ(seen.size(), 24u);
}

TEST_F(AbilityChooserTest, PoolsByLevelAreSavedAndBrokenIntoPairs) {
    struct Case {
        const char* what;
        int mapIndex, sizeClass, level;
        std::size_t poolSize;
        std::vector<int> fixedPool;
        int samePairs;  // -1: at least the third of the pool that pairs only with itself
    };
    // A tiny map has a pool of its own, which can be compared entry by entry. For the random pools
    // only the size and the structure of the pairs are known in advance.
    const Case cases[] = {
        {"tiny map 2: level 1", 2, tiny, 1, 3, {0, 14, 17}, 1},
        {"tiny map 3: level 2", 3, tiny, 2, 3, {2, 6, 14}, 1},
        {"short map: a random pool of 4", 6, shortMap, 3, 4, {}, -1},
        {"normal map: a random pool of 5", 9, normalMap, 4, 5, {}, -1},
    };
    for (const Case& c : cases) {
        AbilityChooser chooser;
        choose(chooser, 4, c.mapIndex, c.sizeClass);
        const std::vector<int>& pool = Settings::shared().abilityPool;
        ASSERT_EQ(pool.size(), c.poolSize) << c.what;
        if (!c.fixedPool.empty()) {
            EXPECT_EQ(pool, c.fixedPool) << c.what;
        }
        std::vector<std::string> saved = savedSettings();
        ASSERT_EQ(saved.size(), 10u) << c.what;
        EXPECT_EQ(saved[9], SettingsFile::joinList(pool)) << c.what;
        std::map<int, int> expectedSlots;
        for (int index : pool)
            expectedSlots[index] = 2;
        EXPECT_EQ(slotsInPairs(chooser), expectedSlots) << c.what << ": every ability of the pool twice";
        // The choice has already taken one pair out of the lists. It is counted through
        // previousPair, where the comparison adds 1 for a same pair.
        std::size_t same = chooser.samePairs.size() + (chooser.previousPair.first == chooser.previousPair.second);
        // Rounded to the nearest: a pool of 4 gives 1.32 and so 1 pair, a pool of 5 gives 1.65 and
        // so 2.
        std::size_t leastSame = static_cast<std::size_t>(std::lround(static_cast<float>(c.poolSize) * 0.33f));
        if (c.samePairs >= 0) {
            EXPECT_EQ(same, static_cast<std::size_t>(c.samePairs)) << c.what;
        } else {
            EXPECT_GE(same, leastSame) << c.what;
        }
        // Two slots per ability and two per pair make as many pairs as abilities: a pool of 5 has
        // 10 slots, so 5 pairs, with 4 still in the lists.
        EXPECT_EQ(chooser.samePairs.size() + chooser.mixedPairs.size() + 1, pool.size()) << c.what;
        EXPECT_EQ(chooser.poolLevel, c.level) << c.what;
    }
}

TEST_F(AbilityChooserTest, SamePairsComeOnceInThreeWhileBothKindsAreLeft) {
    AbilityChooser chooser;
    // Level 4 is what the pool test above finds for map 9. With a matching level the lists set
    // here are used as they are.
    chooser.poolLevel = 4;
    chooser.samePairs.assign(30, Pair{9, 9});
    chooser.mixedPairs.assign(60, Pair{5, 13});
    int same = 0;
    // The 90 choices use up exactly 30 + 60 pairs. The lists must be empty afterwards, so they
    // aren't refilled before another choice needs them.
    for (int i = 0; i < 90; ++i) {
        Pair p = choose(chooser, 4, 9, normalMap);
        // Repeated mixed pairs come out swapped, but {13, 5} is still mixed, so the count is
        // unaffected.
        same += p.first == p.second;
    }
    EXPECT_EQ(same, 30);
    EXPECT_TRUE(chooser.samePairs.empty() && chooser.mixedPairs.empty());
}

TEST_F(AbilityChooserTest, ARepeatedPairSwapsItsGroups) {
    struct Case {
        const char* what;
        std::vector<Pair> same, mixed;
        Pair previous, expected;
    };
    // The first two cases follow on from each other: drawing {5, 13} again gives {13, 5}, and
    // drawing it once more gives {5, 13}, so a pair that keeps coming alternates between the
    // groups.
    const Case cases[] = {
        {"the last round's pair again: groups swap", {}, {{5, 13}}, {5, 13}, {13, 5}},
        {"the swapped pair of last round: as drawn", {}, {{5, 13}}, {13, 5}, {5, 13}},
        {"one ability on both groups stays", {{9, 9}}, {}, {9, 9}, {9, 9}},
        {"a new pair: as drawn", {}, {{5, 13}}, {6, 7}, {5, 13}},
    };
    for (const Case& c : cases) {
        AbilityChooser chooser;
        chooser.poolLevel = 4;
        chooser.samePairs = c.same;
        chooser.mixedPairs = c.mixed;
        chooser.previousPair = c.previous;
        EXPECT_EQ(choose(chooser, 4, 9, normalMap), c.expected) << c.what;
        // The pair is remembered as it was handed out, after the swap. Remembering it as drawn
        // would swap it again next time instead of alternating.
        EXPECT_EQ(chooser.previousPair, c.expected) << c.what;
    }
}

TEST_F(AbilityChooserTest, ARandomPoolAvoidsTheLastOneAndTakesGroupSwitchFirstAThirdOfTheTime) {
    const std::vector<int> last{5, 6, 7, 8, 9};
    const int rebuilds = 600;
    int groupSwitchFirst = 0;
    for (int i = 0; i < rebuilds; ++i) {
        // Has to be restored on every pass, because choose replaces the shared pool with the new
        // one.
        Settings::shared().abilityPool = last;
        AbilityChooser chooser;
        choose(chooser, 0, 9, normalMap);
        // A new chooser starts with the rebuild pending. The first choice must clear the flag, or
        // a later refill would discard the pool.
        EXPECT_FALSE(chooser.poolRebuildPending);
        std::vector<int> pool = Settings::shared().abilityPool;
        ASSERT_EQ(pool.size(), 5u);
        std::set<int> distinct(pool.begin(), pool.end());
        EXPECT_EQ(distinct.size(), 5u);
        for (int index : pool)
            EXPECT_TRUE(std::find(last.begin(), last.end(), index) == last.end()) << index;
        // Starts after the first entry, the one place where index 2 is allowed.
        EXPECT_TRUE(std::find(pool.begin() + 1, pool.end(), 2) == pool.end()) << "Group Switch only first";
        groupSwitchFirst += pool.front() == 2;
    }
    // The tolerance accepts shares from 0.28 to 0.38, that is 168 to 228 of the 600 pools.
    EXPECT_NEAR(static_cast<float>(groupSwitchFirst) / rebuilds, 0.33f, 0.05f);
}

TEST_F(AbilityChooserTest, ALongLastPoolIsAvoidedOnlyWhileEnoughOthersRemain) {
    std::vector<int> last;
    // Leaves out only index 2, so the old pool covers the 25 other entries of the catalogue.
    for (int i = 0; i < AbilityCatalogue::size; ++i)
        if (i != 2)
            last.push_back(i);
    Settings::shared().abilityPool = last;
    AbilityChooser chooser;
    choose(chooser, 0, 9, normalMap);
    // Avoiding the whole old pool would leave one candidate for five places. Its last five
    // entries, 21 to 25, are therefore let back in, which makes six candidates with index 2.
    for (int index : Settings::shared().abilityPool)
        EXPECT_TRUE(index == 2 || index >= 21) << index << ": only the last five of the old pool are left";
}

TEST_F(AbilityChooserTest, AnExistingPoolIsReusedWhenNoNewGameAsksForANewOne) {
    Settings::shared().abilityPool = {4, 9, 13, 21};
    AbilityChooser chooser;
    // With the flag off and no pairs yet, the chooser builds its pairs from the pool already in
    // Settings. Each of the four abilities still has to appear twice.
    chooser.poolRebuildPending = false;
    choose(chooser, 2, 6, shortMap);
    EXPECT_EQ(Settings::shared().abilityPool, (std::vector<int>{4, 9, 13, 21}));
    EXPECT_EQ(slotsInPairs(chooser), (std::map<int, int>{{4, 2}, {9, 2}, {13, 2}, {21, 2}}));
}

TEST_F(AbilityChooserTest, UnusableSavedPoolEntriesAreIgnored) {
    struct Case {
        const char* what;
        std::vector<int> saved;
        bool rebuild;
        std::vector<int> expectedPool;
    };
    // Indexes from 26 on lie outside the catalogue and a repeated entry counts once, so the first
    // list shrinks to {7}. When nothing remains, a new pool is made although no rebuild was asked
    // for.
    const Case cases[] = {
        {"outside the catalogue and repeated", {40, 7, 7, 99, 26}, false, {7}},
        {"a pool of one", {9}, false, {9}},
        {"nothing usable: a new pool", {26, 31}, false, {}},
    };
    for (const Case& c : cases) {
        Settings::shared().abilityPool = c.saved;
        AbilityChooser chooser;
        chooser.poolRebuildPending = c.rebuild;
        // A pool of one makes a single pair, so the lists run out after every round and these four
        // rounds also cover refilling. The groups then always share the one ability, and a swap
        // changes nothing.
        for (int roundNumber = 0; roundNumber < 4; ++roundNumber) {
            Pair p = choose(chooser, roundNumber, 9, normalMap);
            EXPECT_TRUE(AbilityCatalogue::isIndex(p.first) && AbilityCatalogue::isIndex(p.second)) << c.what;
            if (!c.expectedPool.empty()) {
                EXPECT_EQ(p, Pair(c.expectedPool[0], c.expectedPool[0])) << c.what;
            }
        }
        if (c.expectedPool.empty()) {
            EXPECT_EQ(Settings::shared().abilityPool.size(), 5u) << c.what;
        } else {
            // The reduced list must be stored back, not merely skipped over while the pairs are
            // made.
            EXPECT_EQ(Settings::shared().abilityPool, c.expectedPool) << c.what;
        }
    }
    EXPECT_TRUE(logHas("ERROR: Ability pool entry ignored 40"));
}

TEST_F(AbilityChooserTest, NoPoolGivesBoltsAndShields) {
    // Both calls need the same chooser: unlike the fixed tables of the first two maps, this
    // fallback does remember its pair, which is why the second call swaps.
    AbilityChooser chooser;
    EXPECT_EQ(choose(chooser, 4, 12, tiny), Pair(3, 0)) << "a tiny map beyond the pool table has no pool";
    EXPECT_EQ(choose(chooser, 5, 12, tiny), Pair(0, 3)) << "the same pair again swaps";
}

TEST_F(AbilityChooserTest, EverySetUpForgetsTheSweepTargets) {
    // Map 0 takes the fixed tables and map 9 the pool, so both ways through the choice must clear
    // the targets.
    for (int mapIndex : {0, 9}) {
        // Set on every ability, not just the two about to be chosen, since a pointer kept from an
        // earlier round could refer to a ship that is gone.
        for (const std::unique_ptr<Ability>& a : catalogue->abilities)
            a->sweepTarget = &ship(2);
        AbilityChooser chooser;
        choose(chooser, 1, mapIndex, normalMap);
        for (const std::unique_ptr<Ability>& a : catalogue->abilities)
            EXPECT_EQ(a->sweepTarget, nullptr) << a->name << " on map " << mapIndex;
    }
}
}
