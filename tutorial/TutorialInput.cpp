#include "tutorial/TutorialInput.h"

#include "tutorial/TutorialState.h"

namespace {
const TutorialStep* shownStep() {
    const TutorialState& tutorial = TutorialState::shared();
    return tutorial.stepShown() ? tutorial.currentStep() : nullptr;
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

bool stepAsksForTurret(int group, int index) {
    const TutorialStep* step = shownStep();
    return step && stepTask::isTurret(step->task) && stepTask::turretGroup(step->task) == group &&
           stepTask::turretIndex(step->task) == index;
}
