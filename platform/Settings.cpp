#include "platform/Settings.h"

#include "app/AppState.h"
#include "app/Window.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "starmap/GameRun.h"
#include "ui/HudCheckboxAndLabel.h"
#include "ui/HudSlider.h"

#include <cstdio>
#include <fstream>

Settings& Settings::shared() {
    static Settings instance;
    return instance;
}

bool Settings::load() {
    settingsLoaded = false;
    std::ifstream file(userPath("settings.txt"));
    if (!file.is_open()) {
        logLine("ERROR: Couldn't load the settings file.");
        return true;
    }
    SettingsValues values;
    values.turretAbilitySet = turretAbilitySet;
    values.abilityPool = abilityPool;
    bool complete = SettingsFile::read(file, values);
    read = values;
    turretAbilitySet = values.turretAbilitySet;
    abilityPool = values.abilityPool;
    if (!complete) {
        logLine("ERROR: Exception thrown couldn't load the settings file");
        return values.fullscreen;
    }
    settingsLoaded = true;
    logLine("Settings file loaded.");
    return values.fullscreen;
}

SettingsValues Settings::currentValues() const {
    SettingsValues values;
    values.musicVolume = Audio::shared().musicVolume;
    values.soundVolume = Audio::shared().soundVolume;
    values.difficultyIndex = GameRun::shared().difficultyIndex;
    values.selectedMapIndex = GameRun::shared().selectedMapIndex;
    values.fullscreen = AppState::shared().fullscreen;
    values.verticalSync = settingsControls::verticalSyncTicked();
    values.frameLimit = settingsControls::frameLimitTicked();
    values.turretAbilitySet = turretAbilitySet;
    values.abilityPool = abilityPool;
    return values;
}

void Settings::save() {
    std::string path = userPath("settings.txt");
    std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        if (!file.is_open())
            return;
        SettingsFile::write(file, currentValues());
        file.close();
        if (file.fail()) {
            std::remove(temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return;
    }
    logLine("Settings file saved correctly.");
}

void Settings::apply() {
    Audio& audio = Audio::shared();
    SettingsValues used;  // the defaults when the file was not read whole
    if (settingsLoaded) {
        used = read;
        audio.musicVolume = Audio::clampVolume(read.musicVolume);
        audio.applyMusicVolume();
        if (musicSlider)
            musicSlider->setValue(read.musicVolume);
        audio.soundVolume = Audio::clampVolume(read.soundVolume);
        if (soundSlider)
            soundSlider->setValue(read.soundVolume);
        GameRun::shared().selectDifficulty(read.difficultyIndex);
        logLine("Settings were set correctly.");
    }
    GameRun::shared().selectMap(used.selectedMapIndex);
    if (verticalSyncBox)
        verticalSyncBox->ticked = used.verticalSync;
    window::setSwapInterval(used.verticalSync ? 1 : 0);
    if (frameLimitBox)
        frameLimitBox->ticked = used.frameLimit;
}

namespace settingsControls {
bool verticalSyncTicked() {
    HudCheckboxAndLabel* box = Settings::shared().verticalSyncBox;
    return box && box->ticked;
}

bool frameLimitTicked() {
    HudCheckboxAndLabel* box = Settings::shared().frameLimitBox;
    return box && box->ticked;
}
}
