/*
 * Runs the game as a process of its own, closes its window and reads from its log that the hint
 * pictures were loaded and in what order things were released.
 */
#include "support/GameProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
int lineIndex(const std::vector<std::string>& lines, const std::string& prefix) {
    // Searching with rfind from position 0 can match only at the start of a line; the first such
    // line wins.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    return -1;
}

// The game builds the tutorial scripts at start-up, with the hint pictures, and deletes them at
// shutdown once the main loop has stopped, just before the star maps.
TEST(TutorialLifetimeTest, TheGameReleasesTheTutorialsAfterTheLoopAndBeforeTheStarMaps) {
    TemporaryHome home;
    GameProcess game(home);
    ASSERT_TRUE(game.waitForLogLine("Vertical Sync = ", 60.0));
    ASSERT_TRUE(game.closeWindow());
    ASSERT_EQ(game.waitForExit(), 0);

    std::vector<std::string> lines = game.logLines();
    int stopped = lineIndex(lines, "Main game loop stopped");
    int tutorials = lineIndex(lines, "Deallocated tutorial");
    int maps = lineIndex(lines, "Deallocated star map name = ");
    std::vector<std::string> pictures{"Tutorial Mouse and Cursor.png", "Tutorial Mouse Left Button.png",
                                      "Tutorial Mouse Right Button.png"};
    for (const char* key : {"1", "2", "3"})
        for (const char* part : {"Fill", "Outline", "Underlay"})
            pictures.push_back(std::string("Tutorial Keyboard Button ") + key + " " + part + ".png");
    for (const std::string& picture : pictures)
        EXPECT_TRUE(game.logHas("Texture loaded correctly name = \"" + picture + "\"")) << picture;
    // A missing line has index -1, and -1 + 1 would equal the index of a first line, so presence
    // is settled before neighbours are compared.
    ASSERT_GE(tutorials, 0);
    EXPECT_EQ(game.logCount("Deallocated tutorial"), 1);
    EXPECT_EQ(tutorials, stopped + 1);
    EXPECT_EQ(maps, tutorials + 1);
}
}
