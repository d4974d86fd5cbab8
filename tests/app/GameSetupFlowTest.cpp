#include "support/GameProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Reference-pixel layout of the set-up screens in a 1920 × 1080 fullscreen window: each panel
// is centred; a point `into` pixels into a button and 30 below its top edge lies inside it.
struct Point { int x, y; };
Point inButton(Point panel, Point button, int into = 200) { return {panel.x + button.x + into, panel.y + button.y - 30}; }

const Point mainMenuPanel{-288, 231};    // 576 × 462
const Point newGamePanel{-527, 319};     // 1054 × 638
const Point difficultyPanel{-312, 348};  // 624 × 696
const Point mapSelectPanel{-620, 394};   // 1241 × 789
const Point newGameButton = inButton(mainMenuPanel, {55, -99});
const Point quitButton = inButton(mainMenuPanel, {55, -333});
const Point difficultyButton = inButton(newGamePanel, {55, -102});
const Point mapSelectButton = inButton(newGamePanel, {55, -180});
const Point newGameBack = inButton(newGamePanel, {55, -510}, 100);
const Point levelPage2 = inButton(difficultyPanel, {472, -567}, 40);
const Point hard1 = inButton(difficultyPanel, {79, -99});  // the first level of page 2
const Point mapPage2 = inButton(mapSelectPanel, {472, -660}, 40);
const Point double2 = inButton(mapSelectPanel, {370, -102}, 140);  // the second map of page 2
const Point mapSelectBack = inButton(mapSelectPanel, {55, -660}, 100);

const std::string settledOn = "Finished transitioning in for Scene ";

class GameSetupFlowTest : public ::testing::Test {
protected:
    void start() {
        game = std::make_unique<GameProcess>(home);
        ASSERT_TRUE(game->waitForLogLine(settledOn + "\"Main Menu\"", 60.0));
    }
    // Clicks and waits until the scene has settled once more than before.
    void clickTo(Point p, const std::string& scene) {
        std::string line = settledOn + "\"" + scene + "\"";
        int before = game->logCount(line);
        game->click(p.x, p.y);
        ASSERT_TRUE(game->waitForLogCount(line, before + 1, 20.0)) << "to " << scene;
    }
    void quit() {
        game->click(quitButton.x, quitButton.y);
        EXPECT_EQ(game->waitForExit(), 0);
        EXPECT_EQ(game->logCount("ERROR:"), 0);
    }
    std::vector<std::string> saved() { return readLines(home.userFolder() + "settings.txt"); }

    TemporaryHome home;
    std::unique_ptr<GameProcess> game;
};

// "Beginner 1" keeps the difficulty at its own level, so the run starts on "Crossing 1".
TEST_F(GameSetupFlowTest, ALevelAndAMapChosenOnTheSetUpScreensAreKeptAcrossARestart) {
    mkdir((home.path() + "/Documents").c_str(), 0755);
    mkdir(home.userFolder().c_str(), 0755);
    std::ofstream(home.userFolder() + "settings.txt")
        << "Velmora Settings File  Version 1.0.1\n1\n1\n2\n4\n1\n1\n0\n0\n\n";
    start();
    for (const char* scene : {"New Game", "Difficulty Select", "Map Select", "Victory", "Defeat"})
        EXPECT_TRUE(game->logHas(std::string("Finished loading Scene \"") + scene + "\"")) << scene;
    clickTo(newGameButton, "New Game");
    clickTo(difficultyButton, "Difficulty Select");
    game->click(levelPage2.x, levelPage2.y);
    clickTo(hard1, "New Game");
    ASSERT_GE(saved().size(), 5u);
    EXPECT_EQ(saved()[3], "6") << "the level is saved when it is chosen";
    clickTo(mapSelectButton, "Map Select");
    game->click(mapPage2.x, mapPage2.y);
    clickTo(double2, "New Game");
    clickTo(newGameBack, "Main Menu");
    ASSERT_EQ(saved().size(), 10u);
    EXPECT_EQ(saved()[3], "6");
    EXPECT_EQ(saved()[4], "7");
    quit();

    // Back on the map list saves what the run holds: the level and map read at start-up.
    start();
    EXPECT_TRUE(game->logHas("Settings were set correctly."));
    clickTo(newGameButton, "New Game");
    clickTo(mapSelectButton, "Map Select");
    clickTo(mapSelectBack, "New Game");
    clickTo(newGameBack, "Main Menu");
    EXPECT_EQ(game->logCount("Settings file saved correctly."), 1);
    ASSERT_EQ(saved().size(), 10u);
    EXPECT_EQ(saved()[3], "6");
    EXPECT_EQ(saved()[4], "7");
    quit();
}
}
