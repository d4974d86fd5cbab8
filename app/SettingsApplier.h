#pragma once

// Once every scene exists, puts the settings read at start-up into effect: the volumes and
// their sliders, the difficulty and the map (shown and marked on the set-up screens),
// vertical sync and the frame limit (their defaults when the file was not read whole).
void applySettings();

// Lets a save of the settings take the difficulty and the map from the game run.
void connectSettingsToGameRun();
