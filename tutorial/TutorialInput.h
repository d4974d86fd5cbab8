#pragma once
#include "combat/Vec2.h"

// What the combat commands ask the tutorial about the player's input. Each answers no while
// there is no current step or it is not on screen. Points are GL units.

// How close to a step's start or end point the pointer must be: 50 reference pixels.
const float nearStepRadius = 0.09259259f;

// The shown step asks for a drag: a line with the right button or a selection rectangle.
bool isDragStep();
// The shown step asks for a selection rectangle over fixed ships.
bool isSelectionStep();
bool nearStepStart(Vec2 p);
bool nearStepEnd(Vec2 p);
// The shown step asks for a click on the turret of that group and index.
bool stepAsksForTurret(int group, int index);

// The shown drag step's hint as the player's drag goes: once the press is accepted it runs on
// to the end of its crossing and holds; near the end point it shows the button letting go,
// away from it the whole crossing with the button held; after a refused release it starts
// over.
void holdDragHint();
void followDragHint(bool nearEnd);
void restartDragHint();
