#include "tutorial/RoundSnapshot.h"
#include "tutorial/StepActions.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialScripts.h"

#include <optional>

namespace {
const int longestRoundFrames = 15 * 60 * 50;
const int framesBeforeActing = 8;
const int framesToSettle = 3;  // a shot that was due as the hold began has been fired by then

// Whole tutorial rounds of the easiest game on the first map through the real combat scene
// and the real input handlers: the round is entered as from the star map, every step is
// done by the player at its own points once it has held the round for a few frames, and after
// free play the scripted player fights the round to its end.
class TutorialRoundTest : public TutorialFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialRoundTest, EveryStepIsShownInTurnHoldsTheRoundAndTheRoundEndsInFreePlay) {
    const int script = GetParam();
    std::vector<int> expectedTasks;
    for (const TutorialScriptRow* row : scriptRows(script))
        expectedTasks.push_back(row->task);
    enterRound(script);
    ASSERT_TRUE(tutorial().tutorialRunning);
    ASSERT_EQ(tutorial().currentTutorial, &tutorial().tutorials[static_cast<std::size_t>(script)]);

    ScriptedPlayer player(7 + static_cast<std::uint32_t>(script));
    CombatRound& round = CombatRound::shared();
    std::vector<int> shownTasks;
    int shownIndex = -1, shownFor = 0, heldFrames = 0;
    bool actedThisPass = false, shieldWaited = false, shieldHit = false;
    std::optional<RoundSnapshot> held;
    auto act = [&] {
        actedThisPass = false;
        TutorialStep* current = step();
        if (!current)
            return;
        // The third script waits for a shot absorbed by group 2's turret 2, whose group has the
        // shield in the third round: the turret must still stand when the step starts.
        if (current->trigger == stepTrigger::shieldGroup2 && current->state == StepState::Waiting)
            shieldWaited = true;
        else if (shieldWaited && current->trigger == stepTrigger::shieldGroup2 && !shieldHit) {
            shieldHit = true;
            EXPECT_GT(stepActions::turretNamed(2, 2)->hp, 0.0f) << "the step started without an absorbed shot";
        }
        if (!tutorial().stepShown())
            return;
        if (tutorial().currentStepIndex != shownIndex) {
            shownIndex = tutorial().currentStepIndex;
            shownTasks.push_back(current->task);
            shownFor = 0;
            held.reset();
        }
        if (current->task == freePlayTask) {
            player.play(*scene);
            return;
        }
        ++shownFor;
        ++heldFrames;
        if (shownFor == framesToSettle) {
            held.emplace(scene->commands);
        } else if (held) {
            EXPECT_TRUE(*held == RoundSnapshot(scene->commands)) << "step " << shownIndex + 1 << " let the round move";
        }
        if (shownFor == framesBeforeActing) {
            stepActions::perform(*current);
            EXPECT_EQ(tutorial().currentStepIndex, shownIndex + 1)
                << "step " << shownIndex + 1 << " refused its action";
            actedThisPass = true;
        }
    };

    int frames = 0;
    for (; frames < longestRoundFrames && round.combatState != CombatState::Ending; ++frames) {
        pass(act);
        const TutorialStep* next = step();
        if (actedThisPass && next && next->trigger == 0 && next->delay == 0.0f) {
            EXPECT_EQ(next->state, StepState::Shown) << "a step without trigger or delay shows in the same frame";
        }
        if (SceneRegistry::shared().pendingScene == SceneRegistry::shared().get(SceneId::Defeat))
            break;
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(round.combatState, CombatState::Ending) << "the round was won";
    EXPECT_EQ(shownTasks, expectedTasks);
    EXPECT_EQ(tutorial().currentStepIndex, static_cast<int>(expectedTasks.size()) - 1) << "free play is never left";
    EXPECT_EQ(heldFrames, framesBeforeActing * (static_cast<int>(expectedTasks.size()) - 1));
    EXPECT_GT(player.ordersGiven, 0);
    EXPECT_EQ(shieldHit, script == 2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TutorialRoundTest, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Script" + std::to_string(info.param);
                         });
}
