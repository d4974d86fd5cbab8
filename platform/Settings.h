#pragma once
#include <vector>

#include "platform/SettingsFile.h"

class HudSlider;
class HudCheckboxAndLabel;

// The player's choices kept in "settings.txt" in the per-user folder: read once before the
// window exists, applied once every scene exists, and written whenever a choice is left.
class Settings {
public:
    static Settings& shared();

    // Reads the file; returns the fullscreen setting to use (true without a usable value).
    bool load();
    // Writes the file through a temporary file renamed over it, so that a crash or a full
    // disk never leaves a truncated settings file behind.
    void save();

    // Once every scene exists: the volumes, the difficulty, the map, vertical sync and the
    // frame limit as read (or their defaults when the file was not read whole).
    void apply();

    // The values as they stand now, gathered from where each lives while the game runs.
    SettingsValues currentValues() const;

    bool settingsLoaded = false;
    SettingsValues read;  // as read from the file, held until the settings are applied
    int turretAbilitySet = 0;
    std::vector<int> abilityPool;

    // The settings screen's widgets, set by its constructor; each may be absent.
    HudSlider* musicSlider = nullptr;
    HudSlider* soundSlider = nullptr;
    HudCheckboxAndLabel* verticalSyncBox = nullptr;
    HudCheckboxAndLabel* frameLimitBox = nullptr;
};

// The ticked states of the settings screen's two check boxes; false without the check box.
namespace settingsControls {
bool verticalSyncTicked();
bool frameLimitTicked();
}

