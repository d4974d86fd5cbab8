/*
 * Checks the HUD strip that SceneWithTopHud objects share: how it answers presses, what it shows
 * of a game run and how long it lives. The scenes are local objects, so their scopes decide when
 * the strip is released.
 */
#include "ui/SceneWithTopHud.h"
#include "support/GlFixture.h"
#include "ui/HudLabelSmall.h"
#include "ui/HudLabelSmallWithQty.h"

#include <gtest/gtest.h>

namespace {
using SceneWithTopHudTest = GlFixture;

const TopHudLabels labels{{"Easy.png", "Hard.png"}, {"Easy", "Hard"}};

// The strip's buttons sit at the top-left of the screen; the panel origin is the screen's
// top-left corner, so the Menu button's shape starts 7 pixels inside (18, −2).
TEST_F(SceneWithTopHudTest, TheSharedStripAnswersAfterTheScenesOwnPanelsAndOnlyWhenSettled) {
    SceneWithTopHud first("First", labels), second("Second", labels);
    // The screen's centre is (0, 0), so its top-left corner is (−960, 540). The last terms, 100
    // right and 20 down, lead from the shape's corner to a point well inside the button.
    const float menuX = -960 + 18 + 7 + 100, menuY = 540 - 2 - 7 - 20;
    const float guideX = -960 + 294 + 7 + 100;
    EXPECT_EQ(first.onMouse(menuX, menuY, MouseAction::Press), 201);
    EXPECT_EQ(second.onMouse(guideX, menuY, MouseAction::Press), 202);
    EXPECT_EQ(first.onMouse(0, 0, MouseAction::Press), 0);
    first.startTransitionOut(0);
    EXPECT_EQ(first.onMouse(menuX, menuY, MouseAction::Press), 0) << "no input during a transition";
    EXPECT_GT(SceneWithTopHud::playAreaTop, SceneWithTopHud::playAreaBottom);
    EXPECT_LT(SceneWithTopHud::playAreaTop, 1.0f);
}

TEST_F(SceneWithTopHudTest, TheStripShowsTheGameRunAndGoesWithTheLastScene) {
    {
        SceneWithTopHud first("First", labels);
        {
            // The inner scope destroys the second scene first, to show that one remaining scene is
            // enough to keep the strip.
            SceneWithTopHud second("Second", labels);
            ASSERT_NE(SceneWithTopHud::topHud(), nullptr);
        }
        HudPanel* strip = SceneWithTopHud::topHud();
        ASSERT_NE(strip, nullptr) << "kept while one scene still shows it";
        SceneWithTopHud::showGameRun(TopHudValues{1, 4, 3, 7});
        // The cast relies on the order in row 0: the difficulty label first, then the three
        // counters. Level 1 is the second name, as levels count from 0.
        auto* difficulty = static_cast<HudLabelSmall*>(strip->rows[0].components[0].get());
        EXPECT_EQ(difficulty->text.text, "Hard");
        const char* counters[] = {"4", "3", "7"};  // rounds, lives, coins
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(static_cast<HudLabelSmallWithQty*>(strip->rows[0].components[k + 1].get())->value.text,
                      counters[k]);
        SceneWithTopHud::showGameRun(TopHudValues{5, 0, 0, 0});
        EXPECT_EQ(difficulty->text.text, "") << "a level outside the list shows no name";
    }
    EXPECT_EQ(SceneWithTopHud::topHud(), nullptr) << "released with the last scene";
    SceneWithTopHud::showGameRun(TopHudValues{1, 1, 1, 1});  // does nothing without a strip
}
}
