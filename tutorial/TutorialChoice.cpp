/*
 * Picks the tutorial script for the coming round and rewinds it to its first step. chooseTutorial
 * first switches the shared TutorialState off, then asks tutorialForRound with the run's
 * difficulty, map and round count; a result that names no stored script leaves the tutorial off.
 * Otherwise that script becomes current and its steps are reset, because they keep their progress
 * from an earlier run.
 */
#include "tutorial/TutorialChoice.h"

#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialState.h"
#include "ui/HudPanel.h"
#include "ui/MouseAction.h"

namespace {
const int lastScript = 3;
const float farAway = -10000.0f;

// The step as it was before its script last ran; the hint timer carries on.
void resetStep(TutorialStep& step) {
    if (step.messagePanel)
        step.messagePanel->onMouse(farAway, farAway, MouseAction::Move);
    step.state = StepState::Waiting;
    step.delayTimer = 0.0f;
    step.hintPhase = 0;
    step.loopPhase = 0;
    step.lastPhase = dragHint::open;
    step.finishPhaseNow = false;
}
}

int tutorialForRound(int difficultyIndex, int mapRegistryIndex, int roundsPlayed) {
    if (difficultyIndex == 0) {
        if (mapRegistryIndex > 0)
            return lastScript;
        if (roundsPlayed < 0)
            return -1;
        // Counts 0 to 2 name their own script; 3 and 7 both give 3.
        return roundsPlayed < lastScript ? roundsPlayed : lastScript;
    }
    // The sign test comes first so that a negative index never reaches the lookup.
    if (difficultyIndex > 0 && DifficultyLevel::at(difficultyIndex).tutorialEligible)
        return lastScript;
    return -1;
}

void chooseTutorial() {
    TutorialState& tutorial = TutorialState::shared();
    tutorial.tutorialRunning = false;
    tutorial.currentTutorial = nullptr;
    const GameRun& run = GameRun::shared();
    int script = tutorialForRound(run.difficultyIndex, run.currentMapRegistryIndex(), run.roundsPlayed);
    if (script < 0 || script >= static_cast<int>(tutorial.tutorials.size()))
        return;
    tutorial.currentTutorial = &tutorial.tutorials[static_cast<std::size_t>(script)];
    tutorial.tutorialRunning = true;
    tutorial.currentStepIndex = 0;
    for (std::unique_ptr<TutorialStep>& step : tutorial.currentTutorial->steps)
        resetStep(*step);
}
