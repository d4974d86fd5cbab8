#pragma once
#include <functional>
#include <vector>

#include "platform/SettingsFile.h"

// The player's choices kept in "settings.txt" in the per-user folder: read once before the
// window exists, applied once every scene exists (by the application), and written whenever
// a choice is left. It owns the display choices (fullscreen, vertical sync, frame limit) that
// the settings screen shows and the main loop reads; the volumes live with the audio, the
// difficulty and map with the game run, which hands them over through `gatherGameValues`.
class Settings {
public:
    static Settings& shared();

    // Reads the file; returns the fullscreen setting to use (true without a usable value).
    bool load();
    // Writes the file through a new temporary file renamed over it, so that a crash or a full
    // disk never leaves a truncated settings file behind, and two copies of the game saving
    // at once never mix their lines.
    void save();

    // The values as they stand now, gathered from where each lives while the game runs.
    SettingsValues currentValues() const;

    bool settingsLoaded = false;
    SettingsValues read;  // as read from the file, held until the settings are applied

    bool fullscreen = true;
    bool verticalSync = true;
    bool frameLimit = false;
    int turretAbilitySet = 0;
    std::vector<int> abilityPool;

    // Fills in the values that the game layer owns (difficulty, map) for a save; without it
    // they are saved as their defaults.
    std::function<void(SettingsValues&)> gatherGameValues;
};
