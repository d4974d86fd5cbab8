/*
 * Answers questions about the current tutorial step and steers its drag hint. Everything goes
 * through one lookup that gives a step just while it is on screen, so without one the queries are
 * false and the hint calls do nothing. The hint calls write only phase fields, which the step's
 * frame update acts on later.
 */
#include "tutorial/TutorialInput.h"

#include "tutorial/TutorialState.h"

namespace {
TutorialStep* shownStep() {
    const TutorialState& tutorial = TutorialState::shared();
    return tutorial.stepShown() ? tutorial.currentStep() : nullptr;
}

TutorialStep* shownDragStep() {
    TutorialStep* step = shownStep();
    return step && stepTask::isDrag(step->task) ? step : nullptr;
}
}

bool isDragStep() {
    const TutorialStep* step = shownStep();
    return step && stepTask::isDrag(step->task);
}

bool isSelectionStep() {
    const TutorialStep* step = shownStep();
    return step && stepTask::isSelection(step->task);
}

bool nearStepStart(Vec2 p) {
    const TutorialStep* step = shownStep();
    return step && distance(p, step->pointA) < nearStepRadius;
}

bool nearStepEnd(Vec2 p) {
    const TutorialStep* step = shownStep();
    return step && distance(p, step->pointB) < nearStepRadius;
}

// Task 10 gives group (10 - 6) / 4 + 1 = 2 and index (10 - 6) % 4 + 1 = 1.
bool stepAsksForTurret(int group, int index) {
    const TutorialStep* step = shownStep();
    return step && stepTask::isTurret(step->task) && stepTask::turretGroup(step->task) == group &&
           stepTask::turretIndex(step->task) == index;
}

void holdDragHint() {
    // Equal loop and last phases make the hint hold there instead of looping.
    if (TutorialStep* step = shownDragStep())
        step->loopPhase = step->lastPhase = dragHint::cross;
}

void followDragHint(bool nearEnd) {
    TutorialStep* step = shownDragStep();
    if (!step)
        return;
    if (nearEnd) {
        step->loopPhase = dragHint::letGo;
        step->lastPhase = dragHint::restAtEnd;
        return;
    }
    step->loopPhase = step->lastPhase = dragHint::cross;
    // A hint already past the crossing goes back to it, shown as finished rather than replayed.
    if (step->hintPhase > dragHint::cross) {
        step->hintPhase = dragHint::cross;
        step->finishPhaseNow = true;
    }
}

void restartDragHint() {
    if (TutorialStep* step = shownDragStep()) {
        step->loopPhase = dragHint::rest;
        step->lastPhase = dragHint::open;
        step->hintPhase = dragHint::rest;
        step->hintTimer = 0.0f;
    }
}
