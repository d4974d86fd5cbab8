#include "starmap/GameRun.h"
#include "support/GlFixture.h"
#include "ui/HudLabelSmall.h"
#include "ui/SceneWithTopHud.h"

#include <gtest/gtest.h>

namespace {
using SceneWithTopHudTest = GlFixture;

// The strip's buttons sit at the top-left of the screen; the panel origin is the screen's
// top-left corner, so the Menu button's shape starts 7 pixels inside (18, −2).
TEST_F(SceneWithTopHudTest, TheSharedStripAnswersAfterTheScenesOwnPanelsAndOnlyWhenSettled) {
    SceneWithTopHud first("First"), second("Second");
    ASSERT_EQ(SceneWithTopHud::topHud(), SceneWithTopHud::topHud());
    const float menuX = -960 + 18 + 7 + 100, menuY = 540 - 2 - 7 - 20;
    const float guideX = -960 + 294 + 7 + 100;
    EXPECT_EQ(first.onMouse(menuX, menuY, Scene::Press), 201);
    EXPECT_EQ(second.onMouse(guideX, menuY, Scene::Press), 202);
    EXPECT_EQ(first.onMouse(0, 0, Scene::Press), 0);
    first.startTransitionOut(0);
    EXPECT_EQ(first.onMouse(menuX, menuY, Scene::Press), 0) << "no input during a transition";

    GameRun::shared().difficultyIndex = 3;
    SceneWithTopHud::refreshTopHud();
    EXPECT_GT(SceneWithTopHud::playAreaTop, SceneWithTopHud::playAreaBottom);
    EXPECT_LT(SceneWithTopHud::playAreaTop, 1.0f);
    GameRun::shared().difficultyIndex = 0;
}
}
