#include "support/GameProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// The game builds its star maps at start-up and deletes them at shutdown after the main loop
// has stopped and before the fonts go, one line per map in registry order.
TEST(StarMapLifetimeTest, TheGameReleasesEveryMapInOrderAtShutdown) {
    TemporaryHome home;
    GameProcess game(home);
    ASSERT_TRUE(game.waitForLogLine("Vertical Sync = ", 60.0));
    ASSERT_TRUE(game.closeWindow());
    ASSERT_EQ(game.waitForExit(), 0);

    std::vector<std::string> lines = game.logLines();
    int stopped = -1, fonts = -1;
    std::vector<int> released;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i] == "Main game loop stopped")
            stopped = i;
        else if (lines[i] == "Fonts deleted")
            fonts = i;
        else if (lines[i].rfind("Deallocated star map name = ", 0) == 0)
            released.push_back(i);
    }
    ASSERT_EQ(released.size(), 18u);
    EXPECT_EQ(lines[released.front()], "Deallocated star map name = \"Beginner 1\"");
    EXPECT_EQ(lines[released.back()], "Deallocated star map name = \"Uneven 2\"");
    EXPECT_EQ(released.back() - released.front(), 17) << "one after the other";
    EXPECT_LT(stopped, released.front());
    EXPECT_GT(fonts, released.back());
}
}
