#include "support/GameProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
using namespace screen;

// The set-up screens' panels and buttons, placed as on the menus.
const ScreenPoint difficultyPanel{-312, 348};  // 624 × 696
const ScreenPoint mapSelectPanel{-620, 394};   // 1241 × 789
const ScreenPoint difficultyButton = inButton(newGamePanel, {55, -102});
const ScreenPoint mapSelectButton = inButton(newGamePanel, {55, -180});
const ScreenPoint levelPage2 = inButton(difficultyPanel, {472, -567}, 40);
const ScreenPoint hard1 = inButton(difficultyPanel, {79, -99});  // the first level of page 2
const ScreenPoint mapPage2 = inButton(mapSelectPanel, {472, -660}, 40);
const ScreenPoint double2 = inButton(mapSelectPanel, {370, -102}, 140);  // the second map of page 2
const ScreenPoint mapSelectBack = inButton(mapSelectPanel, {55, -660}, 100);

const std::string settledOn = "Finished transitioning in for Scene ";

class GameSetupFlowTest : public ::testing::Test {
protected:
    void start() {
        game = std::make_unique<GameProcess>(home);
        ASSERT_TRUE(game->waitForLogLine(settledOn + "\"Main Menu\"", 60.0));
    }
    // Clicks and waits until the scene has settled once more than before.
    void clickTo(ScreenPoint p, const std::string& scene) {
        ASSERT_TRUE(game->clickToScene(p, scene)) << "to " << scene;
    }
    void quit() {
        game->click(mainMenuQuit);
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
    std::ofstream(home.userFolder() + "settings.txt") << settingsHeader() + "\n1\n1\n2\n4\n1\n1\n0\n0\n\n";
    start();
    for (const char* scene : {"New Game", "Difficulty Select", "Map Select", "Victory", "Defeat"})
        EXPECT_TRUE(game->logHas(std::string("Finished loading Scene \"") + scene + "\"")) << scene;
    clickTo(mainMenuNewGame, "New Game");
    clickTo(difficultyButton, "Difficulty Select");
    game->click(levelPage2);
    clickTo(hard1, "New Game");
    ASSERT_GE(saved().size(), 5u);
    EXPECT_EQ(saved()[3], "6") << "the level is saved when it is chosen";
    clickTo(mapSelectButton, "Map Select");
    game->click(mapPage2);
    clickTo(double2, "New Game");
    clickTo(newGameBack, "Main Menu");
    ASSERT_EQ(saved().size(), 10u);
    EXPECT_EQ(saved()[3], "6");
    EXPECT_EQ(saved()[4], "7");
    quit();

    // Back on the map list saves what the run holds: the level and map read at start-up.
    start();
    EXPECT_TRUE(game->logHas("Settings were set correctly."));
    clickTo(mainMenuNewGame, "New Game");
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
