#pragma once
#include "combat/Vec2.h"
#include "tutorial/TutorialState.h"

// One frame of a step: a waiting step looks for its trigger, a delaying one counts down to
// showing, a shown one runs its hint animation. A shown step that asks for a click on a
// wrecked turret moves the script on by itself, and a step waiting for a wrecked turret's
// shield starts, so that no round is held for an action that can no longer happen.
void updateTutorialStep(TutorialStep& step, float dt);
// Places the selection hint of a step that has just shown over the ships it selects.
void placeStepPoints(TutorialStep& step);
// The click point of a step that follows a ship: on the inner circle around the station, the
// step's number of 15-degree steps from the ship's bearing.
Vec2 followPoint(const TutorialStep& step);
// The main loop's upkeep: the running script's current step is updated while the combat scene
// is on screen and settled, or while the star map is.
void tutorialUpkeep(float dt);
