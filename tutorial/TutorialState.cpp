/*
 * Answers the combat round's questions about the running script and moves that script along. The
 * queries rest on currentStep(), whose null result covers both a missing script and an index past
 * the last step, so callers test the pointer before using it. signalTrigger() makes just the move
 * from Waiting to Delaying.
 */
#include "tutorial/TutorialState.h"

#include "platform/ProcessWide.h"

TutorialState& TutorialState::shared() { return processWide<TutorialState>(); }

TutorialStep* TutorialState::currentStep() const {
    if (!currentTutorial || currentStepIndex < 0 || currentStepIndex >= static_cast<int>(currentTutorial->steps.size()))
        return nullptr;
    return currentTutorial->steps[static_cast<std::size_t>(currentStepIndex)].get();
}

bool TutorialState::stepShown() const {
    const TutorialStep* step = currentStep();
    return tutorialRunning && step && step->state == StepState::Shown;
}

bool TutorialState::holdsRound() const { return stepShown() && currentStep()->task != freePlayTask; }

bool TutorialState::inputFree() const {
    if (!tutorialRunning)
        return true;
    const TutorialStep* step = currentStep();
    return step && step->state == StepState::Shown && step->task == freePlayTask;
}

void signalTrigger(int code) {
    TutorialState& tutorial = TutorialState::shared();
    TutorialStep* step = tutorial.currentStep();
    // A signal that comes in any other state is dropped, not kept for later.
    if (!tutorial.tutorialRunning || !step || step->state != StepState::Waiting || step->trigger != code)
        return;
    step->state = StepState::Delaying;
    step->delayTimer = 0.0f;
}

void advanceTutorial() {
    TutorialState& tutorial = TutorialState::shared();
    // The index can end one past the last step; currentStep() is then null and further calls
    // change nothing.
    if (tutorial.currentStep())
        tutorial.currentStepIndex += 1;
}
