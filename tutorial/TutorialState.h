#pragma once
#include <memory>
#include <vector>

#include "combat/Vec2.h"
#include "ui/HudPanel.h"

// Where a tutorial step stands: waiting for its trigger, counting its delay, or on screen.
enum class StepState { Waiting = 0, Delaying = 1, Shown = 2 };

// The free-play task: a step that asks for nothing and frees all input.
const int freePlayTask = 100;

// What a step asks of the player, by its `task` code: a key (1 to 3, Q 4), a line drawn with
// the right button, a click on one of the eight turrets, a selection rectangle over fixed
// ships, or a click that moves the selection.
namespace stepTask {
const int keyQ = 4;
const int lineMove = 5;
const int firstTurret = 6, lastTurret = 13;
const int firstSelection = 14, lastSelection = 20;
const int clickMove = 30;

inline bool isKey(int task) { return task >= 1 && task <= 3; }
inline bool isTurret(int task) { return task >= firstTurret && task <= lastTurret; }
inline bool isSelection(int task) { return task >= firstSelection && task <= lastSelection; }
inline bool isDrag(int task) { return task == lineMove || isSelection(task); }
// The group (1 or 2) and index (1 to 4) of the turret a turret task names.
inline int turretGroup(int task) { return (task - firstTurret) / 4 + 1; }
inline int turretIndex(int task) { return (task - firstTurret) % 4 + 1; }
}

// The phases of a drag hint: the mouse rests at the start, presses its button, crosses to the
// end, lets go, rests at the end. A step's lastPhase of `open` lets the hint run through all
// of them and start over.
namespace dragHint {
const int rest = 0, press = 1, cross = 2, letGo = 3, restAtEnd = 4;
const int phaseCount = 5;
const int open = 100;
}

// The round events that start a waiting step, by its `trigger` code.
namespace stepTrigger {
enum Code : int {
    none = 0,
    shipHurt = 1,        // a ship's hit points fall to 72 or below
    shipLeftCircle = 4,  // a ship leaves the attack circle
    roundTimerMark = 5,  // the round timer passes 7.5 s
    // 0.75 s before the timed ability of group 1's turret 1 to 4 activates
    firstAbilityWarning = 10,
    lastAbilityWarning = 13,
    shieldGroup1 = 15,  // a shot absorbed by the shield of that group's turret 2
    shieldGroup2 = 16,
    // the turret of group 1 or 2 and index 1 to 4 destroyed, group 1's first
    firstTurretDestroyed = 20,
    lastTurretDestroyed = 27,
};

inline int abilityWarning(int turretIndex) { return firstAbilityWarning + turretIndex - 1; }
inline int shieldAbsorbed(int group) { return group == 1 ? shieldGroup1 : shieldGroup2; }
inline int turretDestroyed(int group, int index) { return firstTurretDestroyed + (group - 1) * 4 + index - 1; }
inline bool isTurretDestroyed(int code) { return code >= firstTurretDestroyed && code <= lastTurretDestroyed; }
inline int destroyedGroup(int code) { return (code - firstTurretDestroyed) / 4 + 1; }
inline int destroyedIndex(int code) { return (code - firstTurretDestroyed) % 4 + 1; }
}

// One step of a tutorial script: what starts it, what it asks of the player, its message and
// the points its hint animation uses (GL units).
struct TutorialStep {
    int trigger = 0;
    int task = 0;
    std::unique_ptr<HudPanel> messagePanel;
    StepState state = StepState::Waiting;
    float delayTimer = 0.0f;
    float delay = 0.0f;
    Vec2 pointA, pointB;
    float hintTimer = 0.0f, hintPeriod = 0.0f;
    int hintPhase = 0, loopPhase = 0, lastPhase = dragHint::open;
    bool finishPhaseNow = false;
    int followGroup = 0, followIndex = 0, followAngleSteps = 0;
};

// An ordered script of steps.
struct Tutorial {
    std::vector<std::unique_ptr<TutorialStep>> steps;
};

// The process-wide tutorial state: the scripts, whether one runs and which step is current.
// The combat round asks it whether to hold the round and which input to accept, and signals
// round events to it.
struct TutorialState {
    static TutorialState& shared();

    // The step at currentStepIndex of the running script, or none.
    TutorialStep* currentStep() const;
    // A step is on screen.
    bool stepShown() const;
    // A step on screen asks for an action: the round stands still until it is done.
    bool holdsRound() const;
    // No tutorial asks for anything: every command works as without a tutorial.
    bool inputFree() const;

    std::vector<Tutorial> tutorials;
    bool tutorialRunning = false;
    Tutorial* currentTutorial = nullptr;
    int currentStepIndex = 0;
};

// Picks the script for the combat round about to start (by level, map and rounds played), or
// none, and resets its steps; called when the star map hands over to a round.
void chooseTutorial();
// A round event for the current step's trigger (the codes are the steps' trigger codes).
void signalTrigger(int code);
// The current step is done: the script moves to its next step.
void advanceTutorial();
