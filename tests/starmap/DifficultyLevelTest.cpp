/*
 * Checks that the level table, the label lists and the level stored in a run agree on one index, 0
 * to 10. Selecting goes through GameRun, which stores the index and the turret damage scale, while
 * level() looks the row up in the table.
 */
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"

#include <gtest/gtest.h>

namespace {
// Choosing a level stores its turret damage; an index below the table counts as the first
// level, one above it (only a settings file holds such) keeps its number and reads the
// fallback row.
TEST(DifficultyLevelTest, SelectingALevelStoresItsTurretDamage) {
    struct Case {
        int requested, stored;
        float turretDamageScale;
    };
    // Only the lower side is clamped: -3 becomes 0 while 11 stays 11, yet both end with the scale
    // 0.5714286.
    const Case cases[] = {
        {-3, 0, 0.5714286f}, {0, 0, 0.5714286f}, {6, 6, 1.0f}, {10, 10, 1.2972974f}, {11, 11, 0.5714286f}};
    GameRun run;
    for (const Case& c : cases) {
        run.selectDifficulty(c.requested);
        EXPECT_EQ(run.difficultyIndex, c.stored) << c.requested;
        EXPECT_FLOAT_EQ(run.turretDamageScale, c.turretDamageScale) << c.requested;
        // Comparing addresses proves that level() returns the table's own row and not a copy.
        EXPECT_EQ(&run.level(), &DifficultyLevel::at(c.stored)) << c.requested;
    }
}

TEST(DifficultyLevelTest, AnIndexOutsideTheTableReadsTheFallbackRow) {
    for (int index : {-1, 11, 1000}) {
        const DifficultyLevel& level = DifficultyLevel::at(index);
        // The name is an empty string, not null; EXPECT_STREQ tells the two apart.
        EXPECT_STREQ(level.difficultyName, "") << index;
        for (int size = 0; size < 3; ++size)
            EXPECT_EQ(level.startLives[size], 6) << index;
        EXPECT_FLOAT_EQ(level.abilityClockRate, 0.75f) << index;
        EXPECT_FLOAT_EQ(level.projectileTimeScale, 0.75f) << index;
        EXPECT_FLOAT_EQ(level.projectileDamageScale, 1.0f) << index;
        EXPECT_FALSE(level.turretsHoldFire) << index;
        EXPECT_FALSE(level.tutorialEligible) << index;
    }
    EXPECT_TRUE(DifficultyLevel::at(3).tutorialEligible);
    EXPECT_FALSE(DifficultyLevel::at(4).tutorialEligible);
}

TEST(DifficultyLevelTest, TheLabelsListTheElevenLevelsInOrder) {
    std::vector<std::string> icons = DifficultyLevel::buttonIcons(), names = DifficultyLevel::names();
    // The sizes are asserted first because front, back and names[4] need filled vectors.
    ASSERT_EQ(icons.size(), 11u);
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(icons.front(), "Symbol Button Large Difficulty 0.5.png");
    EXPECT_EQ(icons.back(), "Symbol Button Large Difficulty 6.png");
    EXPECT_EQ(names[4], "Moderate 1");
    EXPECT_EQ(names.back(), "Insane");
}
}
