#pragma once

class SoundEffect;

// The click of every HUD button, check box and slider ("Button Click.ogg" at volume 0.11),
// loaded once by the first widget made and shared by all of them.
SoundEffect& hudClickSound();
// Forgets the click, so that the next widget loads it again (a new audio device).
void releaseHudClickSound();
