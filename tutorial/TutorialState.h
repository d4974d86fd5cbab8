#pragma once
#include <memory>
#include <vector>

#include "combat/Vec2.h"
#include "ui/HudPanel.h"

// Where a tutorial step stands: waiting for its trigger, counting its delay, or on screen.
enum class StepState { Waiting = 0, Delaying = 1, Shown = 2 };

// The free-play task: a step that asks for nothing and frees all input.
const int freePlayTask = 100;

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
    int hintPhase = 0, loopPhase = 0, lastPhase = 100;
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
// none; called when the star map hands over to a round.
void chooseTutorial();
// A round event for the current step's trigger (the codes are the steps' trigger codes).
void signalTrigger(int code);
// The current step is done: the script moves to its next step.
void advanceTutorial();
