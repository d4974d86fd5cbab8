#pragma once
#include <memory>
#include <string>

#include "tutorial/TutorialState.h"

class HudPanel;

// Builds the four scripts into the tutorial state, once at start-up after the scenes (and with
// them the combat field) exist.
void buildTutorials();
// Gives the step its trigger, task and message panel and appends it to script `tutorialIndex`
// (making empty scripts up to it). The first call makes the shared hint pictures and points.
// The caller fills the delay, the points and the follow fields first.
void addTutorialStep(std::unique_ptr<TutorialStep> step, int trigger, int task, const std::string& message,
                     int tutorialIndex);
// Deletes every script with its steps and their panels, at shutdown.
void releaseTutorials();

// The panel a step shows its message in, its right edge near the right of the screen, below
// the top HUD.
std::unique_ptr<HudPanel> makeMessagePanel(const std::string& message);
// The content height the message frame is built for, for a message of that many lines.
int messageFrameHeight(int lineCount);
