#include "tutorial/TutorialUpdate.h"

#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "render/Coordinates.h"
#include "tutorial/TutorialHints.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"

#include <cmath>

namespace {
const float keyHintPeriod = 2.0f;
const float clickHintPeriod = 0.5f;
const int clickHintPhases = 3;
const float dragPhasePeriod = 0.5f;
const float dragHintSpeed = 0.6f;  // GL units a second the mouse crosses at
const float angleStep = 15.0f * coords::degree;
const float selectionMargin = 0.06666667f * 1.3f;  // beyond a ship's centre, 46.8 reference pixels

// A turret of the round that exists and has no hit points left.
bool turretWrecked(int group, int index) {
    for (const std::unique_ptr<Turret>& turret : CombatRound::shared().turrets)
        if (turret->group == group && turret->index == index)
            return turret->hp <= 0.0f;
    return false;
}

// The first ship of that group and index, living or not; a missing ship counts as at the origin.
Vec2 shipPosition(int group, int index) {
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        if (ship->group == group && ship->index == index)
            return ship->position;
    return Vec2{};
}

// Whether a waiting step's trigger has happened without being signalled: a turret it waits
// for is destroyed (and, for a shield trigger, can no longer take a shot).
bool triggerPolled(int trigger) {
    if (trigger == stepTrigger::none)
        return true;
    if (stepTrigger::isTurretDestroyed(trigger))
        return turretWrecked(stepTrigger::destroyedGroup(trigger), stepTrigger::destroyedIndex(trigger));
    if (trigger == stepTrigger::shieldGroup1 || trigger == stepTrigger::shieldGroup2)
        return turretWrecked(trigger == stepTrigger::shieldGroup1 ? 1 : 2, 2);
    return false;
}

void showStep(TutorialStep& step) {
    step.state = StepState::Shown;
    placeStepPoints(step);
    if (step.task == stepTask::clickMove && step.followAngleSteps != 0)
        step.pointA = followPoint(step);
}

void advanceKeyHint(TutorialStep& step, float dt) {
    step.hintPeriod = keyHintPeriod;
    step.hintTimer += dt;
    if (step.hintTimer >= keyHintPeriod)
        step.hintTimer = 0.0f;
}

void advanceClickHint(TutorialStep& step, float dt) {
    if (step.hintPhase < 0 || step.hintPhase >= clickHintPhases)
        return;
    step.hintPeriod = clickHintPeriod;
    step.hintTimer += dt;
    if (step.hintTimer < step.hintPeriod)
        return;
    step.hintTimer = 0.0f;
    step.hintPhase = (step.hintPhase + 1) % clickHintPhases;
}

// The drag hint runs through its phases and starts over; an accepted press or a drag under way
// narrows the phases it runs through.
void advanceDragHint(TutorialStep& step, float dt) {
    step.hintPeriod =
        step.hintPhase == dragHint::cross ? distance(step.pointA, step.pointB) / dragHintSpeed : dragPhasePeriod;
    if (step.finishPhaseNow) {
        step.hintTimer = step.hintPeriod;
        step.finishPhaseNow = false;
    } else {
        step.hintTimer += dt;
    }
    if (step.hintTimer < step.hintPeriod)
        return;
    step.hintTimer = step.hintPeriod;
    if (step.loopPhase == step.lastPhase && step.hintPhase >= step.lastPhase)
        return;  // holds at the end of its last phase
    step.hintPhase += 1;
    step.hintTimer = 0.0f;
    if (step.hintPhase >= dragHint::phaseCount || step.hintPhase > step.lastPhase)
        step.hintPhase = step.loopPhase;
}

void advanceHint(TutorialStep& step, float dt) {
    if (stepTask::isKey(step.task))
        advanceKeyHint(step, dt);
    else if (stepTask::isTurret(step.task) || step.task == stepTask::clickMove)
        advanceClickHint(step, dt);
    else if (stepTask::isDrag(step.task))
        advanceDragHint(step, dt);
}

// The round cannot go on while a step asks for a click on a turret that is already wrecked.
void skipIfTurretWrecked(TutorialStep& step) {
    if (stepTask::isTurret(step.task) &&
        turretWrecked(stepTask::turretGroup(step.task), stepTask::turretIndex(step.task)) &&
        TutorialState::shared().currentStep() == &step)
        advanceTutorial();
}
}

void updateTutorialStep(TutorialStep& step, float dt) {
    if (step.state == StepState::Waiting) {
        if (!triggerPolled(step.trigger))
            return;
        step.state = StepState::Delaying;
    }
    if (step.state == StepState::Delaying) {
        step.delayTimer += dt;
        if (step.delayTimer < step.delay)
            return;
        showStep(step);
    }
    advanceHint(step, dt);
    skipIfTurretWrecked(step);
}

void placeStepPoints(TutorialStep& step) {
    if (!stepTask::isSelection(step.task))
        return;
    Vec2 first, second;
    if (step.task == stepTask::lastSelection) {
        first = shipPosition(1, 3);
        second = shipPosition(2, 3);
    } else {
        int n = step.task - stepTask::firstSelection;
        first = second = shipPosition(n / 3 + 1, n % 3 + 1);
    }
    step.pointA = {first.x - selectionMargin, first.y + selectionMargin};
    step.pointB = {second.x + selectionMargin, second.y - selectionMargin};
}

Vec2 followPoint(const TutorialStep& step) {
    Vec2 ship = shipPosition(step.followGroup, step.followIndex);
    float bearing = std::atan2(ship.y - CombatRound::shared().field.fieldCentreY, ship.x);
    return TutorialHints::aroundStation(TutorialHints::innerRadius, bearing + step.followAngleSteps * angleStep);
}

void tutorialUpkeep(float dt) {
    TutorialState& tutorial = TutorialState::shared();
    TutorialStep* step = tutorial.currentStep();
    Scene* active = SceneRegistry::shared().activeScene;
    if (!tutorial.tutorialRunning || !step || !active)
        return;
    const SceneRegistry& scenes = SceneRegistry::shared();
    bool settledCombat = active == scenes.get(SceneId::Combat) && !active->current();
    if (settledCombat || active == scenes.get(SceneId::Navigation))
        updateTutorialStep(*step, dt);
}
