#include "support/GameProcess.h"

#include <gtest/gtest.h>

namespace {
using namespace screen;

// A player's way through the whole scene graph: a game started from the main menu, the first
// point's card, a round with orders given to both groups, surrender through the in-game menu,
// the defeat screen and back to New Game.
TEST(WholeGameEndToEndTest, FromTheMainMenuIntoARoundAndBackByDefeat) {
    TemporaryHome home;
    GameProcess game(home);
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    ASSERT_TRUE(game.clickToScene(mainMenuNewGame, "New Game"));
    ASSERT_TRUE(game.clickToScene(newGamePlay, "Navigation"));
    game.moveTo(firstMapStart);
    ASSERT_TRUE(game.clickToScene(hoverCardPlay, "Combat"));

    orderBothGroupsToAttack(game);

    ASSERT_TRUE(game.clickToScene(topHudMenu, "In Game Menu"));
    ASSERT_TRUE(game.clickToScene(inGameSurrender, "Surrender"));
    ASSERT_TRUE(game.clickToScene(surrenderConfirm, "Defeat"));
    ASSERT_TRUE(game.clickToScene(defeatNext, "New Game"));
    EXPECT_EQ(game.logCount("ERROR:"), 0);
    ASSERT_TRUE(game.closeWindow());
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.logLines().back(), "Reached end of program");
}
}
