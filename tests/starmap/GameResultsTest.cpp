/*
 * Drives the victory and defeat scenes through the gameResults functions. A request fills the
 * scene's labels from the run, makes the scene pending and starts the active scene's way out;
 * finishing a game resets the map and heads for the New Game screen. No hand-over is played here,
 * so the checks look at pendingScene and at the transition that was started.
 */
#include "starmap/GameResults.h"
#include "starmap/SceneDefeat.h"
#include "starmap/SceneVictory.h"
#include "starmap/SetupScenesFixture.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudLabelLargeWithQty.h"

#include <gtest/gtest.h>

// The result scenes in their registry slots beside the set-up scenes, entered from a scene
// that has the three out-sequences of the combat round (the New Game screen has as many).
namespace {
class GameResultsTest : public SetupScenesFixture {
protected:
    void SetUp() override {
        // The base class comes first: it provides newGame, which is made the active scene below.
        SetupScenesFixture::SetUp();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::Victory, std::make_unique<SceneVictory>());
        scenes.set(SceneId::Defeat, std::make_unique<SceneDefeat>());
        scenes.activeScene = newGame;
    }
    static SceneGameResult* result(SceneId id) { return SceneRegistry::shared().get<SceneGameResult>(id); }
};

TEST_F(GameResultsTest, EachResultShowsTheRunAsItIsAndLeavesBySequence) {
    struct Case {
        const char* what;
        void (*show)();
        SceneId scene;
        int outSequence, style, nextId;
    };
    const Case cases[] = {
        {"victory", gameResults::showVictory, SceneId::Victory, 2, 1, 801},
        {"defeat", gameResults::showDefeat, SceneId::Defeat, 0, 0, 701},
    };
    for (const Case& c : cases) {
        // The case before left newGame on its way out with a scene pending. Playing the way in to
        // its end and clearing pendingScene gives both cases the same start.
        newGame->startTransitionIn(0);
        newGame->update(1.0f);
        SceneRegistry::shared().pendingScene = nullptr;
        run.difficultyIndex = 7;
        run.roundsPlayed = 1;
        run.lives = 0;
        run.coins = 3;
        c.show();
        run.lives = 5;  // what follows the request does not reach the summary
        SceneGameResult* scene = result(c.scene);
        EXPECT_EQ(SceneRegistry::shared().pendingScene, scene) << c.what;
        EXPECT_EQ(newGame->transitionState, Scene::Out) << c.what;
        EXPECT_EQ(newGame->sequenceIndex, c.outSequence) << c.what;
        EXPECT_EQ(scene->difficultyLabel->text.text, "Hard 2") << c.what;
        EXPECT_EQ(scene->difficultyLabel->iconIndex, 7) << c.what;
        EXPECT_EQ(scene->roundsLabel->value.text, "1") << c.what;
        EXPECT_EQ(scene->livesLabel->value.text, "0") << c.what;
        EXPECT_EQ(scene->coinsLabel->value.text, "3") << c.what;
        auto* next = component<HudButton>(*scene->panels.front(), 0, 4);
        // Component 4 of row 0 has to be a button; the assertion guards the dereferences after it.
        ASSERT_NE(next, nullptr) << c.what;
        EXPECT_EQ(next->id, c.nextId) << c.what;
        EXPECT_EQ(next->colorScheme, c.style) << c.what;
        EXPECT_EQ(HudComponent::wholePixels(scene->panels.front()->x), -289) << c.what << ": 578 wide, centred";
        run.difficultyIndex = 11;  // only a settings file brings it: no name
        // A second request, made while newGame is still leaving, fills the labels again.
        c.show();
        EXPECT_EQ(scene->difficultyLabel->text.text, "") << c.what;
    }
}

TEST_F(GameResultsTest, WithoutTheirSceneTheResultsChangeNothing) {
    SceneRegistry& scenes = SceneRegistry::shared();
    // Emptying both slots leaves the requests without a scene to show.
    scenes.set(SceneId::Victory, nullptr);
    scenes.set(SceneId::Defeat, nullptr);
    gameResults::showVictory();
    gameResults::showDefeat();
    EXPECT_EQ(scenes.pendingScene, nullptr);
    EXPECT_EQ(newGame->transitionState, Scene::None) << "the screen shown stays";
}

TEST_F(GameResultsTest, NextForgetsTheGamePlayedOnTheMapAndGoesToNewGame) {
    SceneRegistry::shared().activeScene = result(SceneId::Defeat);
    run.selectMap(5, true);
    // A fixed seed keeps the placement of the rewards repeatable.
    seed(7);
    run.currentMap->placeRewards();
    for (auto& point : run.currentMap->points) {
        // All points are marked, so a reset that missed one would show in the loop below.
        point->discovered = true;
        point->access = PointAccess::Unlocked;
    }
    run.lives = 4;
    gameResults::finishGame();
    for (auto& point : run.currentMap->points) {
        // After the reset only start points are discovered and reachable; the others are hidden
        // again.
        bool start = point->kind == PointKind::Start;
        EXPECT_EQ(point->discovered, start);
        EXPECT_EQ(point->access, start ? PointAccess::Reachable : PointAccess::Hidden);
        EXPECT_FALSE(point->holdsAnyReward());
    }
    EXPECT_EQ(run.currentMap->exitPoint(), nullptr) << "the exit is placed afresh by the next game";
    EXPECT_EQ(run.lives, 4) << "the next Play sets the counters";
    EXPECT_EQ(SceneRegistry::shared().pendingScene, newGame);
    // The active scene is the one that leaves, here the defeat scene through its sequence 0.
    EXPECT_EQ(result(SceneId::Defeat)->sequenceIndex, 0);
}
}
