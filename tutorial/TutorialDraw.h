#pragma once

// The tutorial's layer over the combat field, drawn last with the scene's HUD alpha: the shown
// step's message and its hint (a key lighting up, a mouse clicking, or a mouse dragging a move
// line or a selection rectangle).
void drawTutorial(float alpha);
// How bright a key hint's fill is at that point of its period: dark for the first half, full
// at three quarters, dark again at the end.
float keyHintFill(float hintTimer, float hintPeriod);
