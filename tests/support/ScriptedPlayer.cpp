#include "support/ScriptedPlayer.h"

#include "app/AppState.h"
#include "app/InputHandlers.h"
#include "combat/CombatRound.h"
#include "combat/SceneCombat.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "tutorial/TutorialState.h"

#include <GLFW/glfw3.h>
#include <array>
#include <cmath>

namespace {
// The window pixel of a reference pixel in the 1920 × 1080 viewport the player sets up.
double windowX(float x) { return x + 960.0; }
double windowY(float y) { return 540.0 - y; }
}

ScriptedPlayer::ScriptedPlayer(std::uint32_t seed) : random(seed) {
    AppState::shared().viewport = Viewport{0, 0, 1920, 1080};
}

void ScriptedPlayer::key(int glfwKey) {
    input::onKey(nullptr, glfwKey, 0, GLFW_PRESS, 0);
    input::onKey(nullptr, glfwKey, 0, GLFW_RELEASE, 0);
}

void ScriptedPlayer::moveTo(float x, float y) { input::onCursorPos(nullptr, windowX(x), windowY(y)); }

void ScriptedPlayer::press(bool left) {
    input::onMouseButton(nullptr, left ? GLFW_MOUSE_BUTTON_LEFT : GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 0);
}

void ScriptedPlayer::release(bool left) {
    input::onMouseButton(nullptr, left ? GLFW_MOUSE_BUTTON_LEFT : GLFW_MOUSE_BUTTON_RIGHT, GLFW_RELEASE, 0);
}

void ScriptedPlayer::click(float x, float y) {
    moveTo(x, y);
    press(true);
    release(true);
}

// A drag moves in a few steps, as a hand does.
void ScriptedPlayer::drag(bool left, float fromX, float fromY, float toX, float toY) {
    moveTo(fromX, fromY);
    press(left);
    for (int step = 1; step <= 4; ++step)
        moveTo(fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
    release(left);
}

void ScriptedPlayer::performStep(const TutorialStep& step) {
    const int keys[4] = {GLFW_KEY_1, GLFW_KEY_2, GLFW_KEY_3, GLFW_KEY_Q};
    const int task = step.task;
    const Vec2 a = step.pointA * 540.0f, b = step.pointB * 540.0f;
    if (task >= 1 && task <= stepTask::keyQ) {
        key(keys[task - 1]);
    } else if (task == stepTask::lineMove) {
        drag(false, a.x, a.y, b.x, b.y);
    } else if (stepTask::isSelection(task)) {
        drag(true, a.x, a.y, b.x, b.y);
    } else if (task == stepTask::clickMove) {
        click(a.x, a.y);
    } else if (stepTask::isTurret(task)) {
        for (const auto& turret : CombatRound::shared().turrets)
            if (turret->group == stepTask::turretGroup(task) && turret->index == stepTask::turretIndex(task))
                click(turret->position.x * 540.0f, turret->position.y * 540.0f);
    }
}

// A player aims at the field: a point that the circle around the station would put beyond
// it (under the top strip, say) is looked for on the same circle, turning by 15 degrees to
// either side in turn, and at the field's edge when the whole circle lies beyond it.
Vec2 ScriptedPlayer::nearStation(float fraction, float degrees) {
    const CombatField& field = CombatRound::shared().field;
    const float r = CombatField::attackRadius * fraction;
    for (int turn = 0; turn < 24; ++turn) {
        const float a = (degrees + 15.0f * ((turn + 1) / 2) * (turn % 2 == 0 ? 1.0f : -1.0f)) * 3.1415927f / 180.0f;
        const Vec2 p{field.stationCentre.x + r * std::cos(a), field.stationCentre.y + r * std::sin(a)};
        const Vec2 kept = field.clamp(p);
        if (kept.x == p.x && kept.y == p.y)
            return p * 540.0f;
    }
    const float a = degrees * 3.1415927f / 180.0f;
    return field.clamp({field.stationCentre.x + r * std::cos(a), field.stationCentre.y + r * std::sin(a)}) * 540.0f;
}

// A player attacks what it can hurt: a turret whose shield is up only when there is no other.
// (Fixed lists: the player allocates nothing, so that a round's allocations can be counted.)
bool ScriptedPlayer::attackSomeTurret(int group) {
    std::array<Turret*, 8> living{}, unshielded{};
    std::size_t livingCount = 0, unshieldedCount = 0;
    for (const auto& turret : CombatRound::shared().turrets)
        if (turret->hp > 0.0f && (group == 0 || turret->group == group) && livingCount < living.size()) {
            living[livingCount++] = turret.get();
            if (!turret->abilityActiveOfKind(AbilityKind::Shield))
                unshielded[unshieldedCount++] = turret.get();
        }
    if (unshieldedCount > 0) {
        living = unshielded;
        livingCount = unshieldedCount;
    }
    if (livingCount == 0)
        return false;
    Turret* chosen = living[std::uniform_int_distribution<std::size_t>(0, livingCount - 1)(random)];
    clickOnTurret(chosen->position * 540.0f);
    return true;
}

void ScriptedPlayer::clickOnTurret(Vec2 centre) {
    if (aimErrorPx > 0.0f) {
        float a = std::uniform_real_distribution<float>(0.0f, 6.2831853f)(random);
        float miss = std::uniform_real_distribution<float>(0.0f, aimErrorPx)(random);
        centre = centre + Vec2{std::cos(a), std::sin(a)} * miss;
    }
    click(centre.x, centre.y);
}

// The weakest turret of the group that is not shielded (any group's when the group has none
// left): three ships on one turret of their own colour wreck it quickest.
bool ScriptedPlayer::focusOnWeakestTurret(int group) {
    const Turret* weakest = nullptr;
    for (int pass = 0; pass < 2 && !weakest; ++pass)
        for (const auto& turret : CombatRound::shared().turrets) {
            bool candidate = turret->hp > 0.0f && (pass == 1 || turret->group == group) &&
                             !turret->abilityActiveOfKind(AbilityKind::Shield);
            if (candidate && (!weakest || turret->hp < weakest->hp))
                weakest = turret.get();
        }
    if (!weakest)
        return attackSomeTurret(0);
    clickOnTurret(weakest->position * 540.0f);
    return true;
}

// A hurt ship inside the circle is taken out of it, along its bearing, while at least two
// sound ships fight on (on the easier levels the turrets then leave it alone).
bool ScriptedPlayer::pullOutAHurtShip() {
    const CombatField& field = CombatRound::shared().field;
    const Ship* hurt = nullptr;
    int soundInside = 0;
    for (const auto& ship : CombatRound::shared().ships) {
        if (ship->hp <= 0.0f || ship->centreDistance() > CombatField::attackRadius)
            continue;
        if (ship->hp < hurtMark * Unit::maxHp)
            hurt = hurt ? hurt : ship.get();
        else
            ++soundInside;
    }
    if (!hurt || soundInside < 2)
        return false;
    Vec2 at = hurt->position * 540.0f;
    const float boxPx = 22.0f;
    drag(true, at.x - boxPx, at.y + boxPx, at.x + boxPx, at.y - boxPx);
    Vec2 out = normalizedOr(hurt->position - field.stationCentre, Vec2{-1.0f, 0.0f});
    Vec2 to = nearStation(1.3f, std::atan2(out.y, out.x) * 180.0f / 3.1415927f);
    click(to.x, to.y);
    return true;
}

void ScriptedPlayer::giveStartingOrders(SceneCombat&) {
    const int groupKeys[2] = {GLFW_KEY_1, GLFW_KEY_2};
    const float lineAngles[2][2] = {{165.0f, 110.0f}, {195.0f, 250.0f}};
    for (int g = 0; g < 2; ++g) {
        key(groupKeys[g]);
        Vec2 from = nearStation(0.8f, lineAngles[g][0]), to = nearStation(0.8f, lineAngles[g][1]);
        drag(false, from.x, from.y, to.x, to.y);
        if (!attackSomeTurret(g + 1))
            attackSomeTurret(0);
        ordersGiven += 3;
    }
}

void ScriptedPlayer::actDuringTheRound(SceneCombat&) {
    if (careful) {
        if (pullOutAHurtShip()) {
            ++ordersGiven;
            return;
        }
        if (std::uniform_int_distribution<int>(0, 2)(random) > 0) {
            int group = std::uniform_int_distribution<int>(1, 2)(random);
            key(group == 1 ? GLFW_KEY_1 : GLFW_KEY_2);
            focusOnWeakestTurret(group);
            ++ordersGiven;
            return;
        }
    }
    std::uniform_int_distribution<int> pick(0, 5);
    // The draws are made one statement at a time: the order in which a call's arguments are
    // evaluated differs between compilers, and with it the game a seed plays.
    std::uniform_real_distribution<float> angle(0.0f, 360.0f), fraction(0.45f, 0.95f);
    switch (pick(random)) {
    case 0:  // a group key and an attack
        key(GLFW_KEY_1 + std::uniform_int_distribution<int>(0, 2)(random));
        attackSomeTurret(0);
        break;
    case 1: {  // a selection rectangle over part of the field, then a formation move
        Vec2 corner = nearStation(1.2f, angle(random)), other = nearStation(0.3f, angle(random));
        drag(true, corner.x, corner.y, other.x, other.y);
        const float reach = fraction(random), bearing = angle(random);
        Vec2 target = nearStation(reach, bearing);
        click(target.x, target.y);
        break;
    }
    case 2: {  // all ships into a line around the station
        key(GLFW_KEY_3);
        float a = angle(random);
        Vec2 from = nearStation(fraction(random), a), to = nearStation(fraction(random), a + 70.0f);
        drag(false, from.x, from.y, to.x, to.y);
        break;
    }
    case 3: {  // stop, then move again
        key(GLFW_KEY_3);
        key(GLFW_KEY_Q);
        const float reach = fraction(random), bearing = angle(random);
        Vec2 target = nearStation(reach, bearing);
        click(target.x, target.y);
        break;
    }
    case 4: {  // a click somewhere far away: the formation leaves the circle for a while
        key(GLFW_KEY_1 + std::uniform_int_distribution<int>(0, 1)(random));
        Vec2 target = nearStation(1.6f, angle(random));
        click(target.x, target.y);
        break;
    }
    default:  // a press and release of the right button in place: a move to the pointer
        attackSomeTurret(0);
        break;
    }
    ++ordersGiven;
}

void ScriptedPlayer::startRound() {
    stepsShown.clear();
    stepActionsRefused = 0;
    shownStepIndex = -1;
    shownFor = 0;
}

void ScriptedPlayer::noteShownStep() {
    const TutorialState& tutorial = TutorialState::shared();
    if (!tutorial.stepShown() || tutorial.currentStepIndex == shownStepIndex)
        return;
    shownStepIndex = tutorial.currentStepIndex;
    shownFor = 0;
    stepsShown.push_back(tutorial.currentStep()->task);
}

// Nothing is accepted while a step waits or counts down, so the player only watches then.
void ScriptedPlayer::followTutorial() {
    TutorialState& tutorial = TutorialState::shared();
    const int index = tutorial.currentStepIndex;
    if (!tutorial.stepShown() || ++shownFor < stepReactionFrames)
        return;
    if (beforeStepAction) {
        beforeStepAction(*tutorial.currentStep());
        if (tutorial.currentStepIndex != index || !tutorial.stepShown())
            return;
    }
    performStep(*tutorial.currentStep());
    if (tutorial.currentStepIndex == index)
        ++stepActionsRefused;
}

void ScriptedPlayer::play(SceneCombat& scene) {
    CombatState state = CombatRound::shared().combatState;
    if (scene.transitionState != Scene::None)
        return;
    noteShownStep();
    if (!TutorialState::shared().inputFree()) {
        followTutorial();
        return;
    }
    if (state == CombatState::AwaitingOrders) {
        giveStartingOrders(scene);
        return;
    }
    if (state != CombatState::Running || --framesUntilNextAction > 0)
        return;
    actDuringTheRound(scene);
    framesUntilNextAction = std::uniform_int_distribution<int>(20, 80)(random);
}
