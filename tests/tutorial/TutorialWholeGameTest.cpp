#include "combat/SceneCombat.h"
#include "support/WholeGameFixture.h"
#include "tutorial/RoundSnapshot.h"
#include "tutorial/StepActions.h"
#include "tutorial/TutorialScripts.h"
#include "ui/SceneRegistry.h"

#include <cstdio>
#include <optional>

namespace {
const int framesToSettle = 3;  // a shot that was due as a hold began has been fired by then

std::vector<int> scriptTasks(int script) {
    std::vector<int> tasks;
    for (const TutorialScriptRow* row : scriptRows(script))
        tasks.push_back(row->task);
    return tasks;
}

// Whole games at the teaching levels, played from the main menu by the scripted player, who
// tries everything a step does not ask for before doing what it asks. Every pass checks that
// a shown step holds the round.
class TutorialWholeGameTest : public WholeGameFixture {
protected:
    static SceneCombat& combat() { return *SceneRegistry::shared().get<SceneCombat>(SceneId::Combat); }
    static TutorialState& tutorial() { return TutorialState::shared(); }

    // Each wrong action leaves the step on screen and the round as it was.
    void tryEveryWrongAction(const TutorialStep& step) {
        const int index = tutorial().currentStepIndex;
        for (const stepActions::Action& wrong : stepActions::wrongActions(step)) {
            RoundSnapshot before(combat().commands);
            wrong.act();
            ++wrongTries;
            EXPECT_EQ(tutorial().currentStepIndex, index) << wrong.what << " moved the script on";
            EXPECT_TRUE(tutorial().stepShown()) << wrong.what;
            EXPECT_TRUE(before == RoundSnapshot(combat().commands)) << wrong.what << " changed the round";
            EXPECT_FALSE(combat().commands.selectionRectShown || combat().commands.moveLineShown) << wrong.what;
        }
    }

    // Once a shown step has held the round for a few frames, nothing of the round moves until
    // the step is done. When free play comes, the keys work again at once.
    void watchTheHold() {
        if (SceneRegistry::shared().activeScene != &combat() || !tutorial().stepShown()) {
            heldStep = -1;
            return;
        }
        const int index = tutorial().currentStepIndex;
        if (index != heldStep) {
            heldStep = index;
            heldFor = 0;
            if (!tutorial().holdsRound())
                checkFreePlay();
        }
        if (!tutorial().holdsRound())
            return;
        if (++heldFor == framesToSettle)
            held.emplace(combat().commands);
        else if (heldFor > framesToSettle && held && !(*held == RoundSnapshot(combat().commands)))
            ADD_FAILURE() << "step " << index + 1 << " let the round move";
    }

    void checkFreePlay() {
        ++freePlaySteps;
        ScriptedPlayer::key(GLFW_KEY_3);
        std::size_t living = 0;
        for (const auto& ship : CombatRound::shared().ships)
            living += ship->hp > 0.0f;
        EXPECT_EQ(combat().commands.selectedShips.size(), living) << "free play takes the keys";
    }

    void prepare(ScriptedGame& game) {
        game.player.beforeStepAction = [this](const TutorialStep& step) { tryEveryWrongAction(step); };
        game.afterEachPass = [this] {
            watchTheHold();
            watchTheShield();
        };
    }

    // The step that waits for a shot absorbed by group 2's turret 2: when it starts, and
    // whether the turret was still standing (a real absorbed shot) or had been wrecked (the
    // step then starts by itself).
    void watchTheShield() {
        const TutorialStep* step = tutorial().currentStep();
        if (!step || step->trigger != stepTrigger::shieldGroup2) {
            return;
        }
        if (step->state == StepState::Waiting) {
            shieldWaiting = true;
            return;
        }
        if (!shieldWaiting)
            return;
        shieldWaiting = false;
        shieldStartedAt = CombatRound::shared().roundTimer;
        for (const auto& turret : CombatRound::shared().turrets)
            if (turret->group == 2 && turret->index == 2)
                shieldTurretStanding = turret->hp > 0.0f;
    }

    int wrongTries = 0, freePlaySteps = 0;
    int heldStep = -1, heldFor = 0;
    std::optional<RoundSnapshot> held;
    bool shieldWaiting = false, shieldTurretStanding = false;
    float shieldStartedAt = -1.0f;
};

// The first game of a new player: New Game and Play with what a fresh settings file gives,
// "Beginner 1" on the first map. Its three rounds teach with scripts 0, 1 and 2 in turn; the
// third waits for a real shot absorbed by the shield of group 2's turret 2 (the round's group
// 2 ability), and the exit is won.
TEST_F(TutorialWholeGameTest, TheFirstGameOnBeginner1TeachesInEachRoundAndIsWon) {
    GameChoice choice;
    choice.mapIndex = 0;
    choice.playAsSetUp = true;
    choice.seed = 2;
    GameHistory game = playGame(choice, [this](ScriptedGame& g) { prepare(g); });
    std::printf("%ld passes, %.2f s CPU; the shield step started at %.2f s on round 3's clock\n", game.passes,
                game.cpuSeconds, shieldStartedAt);
    EXPECT_TRUE(game.faults.empty()) << game.transcript();
    EXPECT_EQ(game.levelPlayed, 0);
    EXPECT_EQ(game.result, GameResult::Victory);
    ASSERT_EQ(game.rounds.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const RoundRecord& round = game.rounds[static_cast<std::size_t>(r)];
        EXPECT_EQ(round.tutorial, r);
        EXPECT_EQ(round.tasksShown, scriptTasks(r)) << "round " << r + 1;
        EXPECT_EQ(round.stepActionsRefused, 0) << "round " << r + 1;
        EXPECT_EQ(round.outcome, RoundRecord::Won);
    }
    EXPECT_EQ(freePlaySteps, 3);
    EXPECT_GT(wrongTries, 0);
    EXPECT_GT(shieldStartedAt, 0.0f);
    EXPECT_TRUE(shieldTurretStanding) << "the step started without an absorbed shot";
    EXPECT_TRUE(game.backAtNewGame && game.mapResetAfterNext);
    EXPECT_EQ(errorLines(), std::vector<std::string>());
}

// "Beginner 2" teaches in every round with the short script: the opening steps, then free play.
TEST_F(TutorialWholeGameTest, EveryRoundOnBeginner2RunsTheShortScript) {
    GameChoice choice;
    choice.mapIndex = 1;
    choice.level = 1;
    choice.seed = 4;
    choice.exploreRounds = 3;
    GameHistory game = playGame(choice, [this](ScriptedGame& g) { prepare(g); });
    std::printf("%zu rounds, %ld passes, %.2f s CPU\n", game.rounds.size(), game.passes, game.cpuSeconds);
    EXPECT_TRUE(game.faults.empty()) << game.transcript();
    EXPECT_NE(game.result, GameResult::Unfinished);
    ASSERT_GE(game.rounds.size(), 2u);
    for (const RoundRecord& round : game.rounds) {
        EXPECT_EQ(round.tutorial, 3);
        EXPECT_EQ(round.tasksShown, scriptTasks(3)) << "round " << round.number;
        EXPECT_EQ(round.stepActionsRefused, 0) << "round " << round.number;
    }
    EXPECT_EQ(freePlaySteps, static_cast<int>(game.rounds.size()));
    EXPECT_GT(wrongTries, 0);
    EXPECT_EQ(errorLines(), std::vector<std::string>());
}
}
