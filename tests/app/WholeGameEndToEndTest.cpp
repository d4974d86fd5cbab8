#include "support/GameProcess.h"

#include <gtest/gtest.h>

namespace {
// Reference pixels (origin at the centre, y up) of what the player clicks in a 1920 × 1080
// fullscreen game, read off the screens: the menu buttons at their middle, the first map's
// start point, the station's turrets 95 pixels around the station centre at (0, -36).
struct Point { int x, y; };
const Point mainMenuNewGame{-33, 102};
const Point newGamePlay{336, -230};
const Point firstMapStart{-163, 1};
const Point hoverCardPlay{-152, -19};
const Point topHudMenu{-800, 510};
const Point inGameSurrender{15, 133};
const Point surrenderConfirm{174, -23};
const Point defeatNext{-69, -178};
const Point upperTurret{36, 52};   // group 1, 67.5 degrees
const Point lowerTurret{36, -124}; // group 2, -67.5 degrees

// A player's way through the whole scene graph: a game started from the main menu, the first
// point's card, a round with orders given to both groups, surrender through the in-game menu,
// the defeat screen and back to New Game.
TEST(WholeGameEndToEndTest, FromTheMainMenuIntoARoundAndBackByDefeat) {
    TemporaryHome home;
    GameProcess game(home);
    auto clickAndWait = [&](Point p, const std::string& scene) {
        int before = game.logCount("Finished transitioning in for Scene \"" + scene + "\"");
        game.click(p.x, p.y);
        return game.waitForLogCount("Finished transitioning in for Scene \"" + scene + "\"", before + 1, 20.0);
    };
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    ASSERT_TRUE(clickAndWait(mainMenuNewGame, "New Game"));
    ASSERT_TRUE(clickAndWait(newGamePlay, "Navigation"));
    game.moveTo(firstMapStart.x, firstMapStart.y);
    ASSERT_TRUE(clickAndWait(hoverCardPlay, "Combat"));

    // Group 1 lines up above the station and attacks; group 2 below.
    game.key("1");
    game.drag(-307, 46, -109, 263, 3);
    game.click(upperTurret.x, upperTurret.y);
    game.key("2");
    game.drag(-307, -118, -109, -335, 3);
    game.click(lowerTurret.x, lowerTurret.y);

    ASSERT_TRUE(clickAndWait(topHudMenu, "In Game Menu"));
    ASSERT_TRUE(clickAndWait(inGameSurrender, "Surrender"));
    ASSERT_TRUE(clickAndWait(surrenderConfirm, "Defeat"));
    ASSERT_TRUE(clickAndWait(defeatNext, "New Game"));
    EXPECT_EQ(game.logCount("ERROR:"), 0);
    ASSERT_TRUE(game.closeWindow());
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.logLines().back(), "Reached end of program");
}
}
