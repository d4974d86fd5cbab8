#include "platform/Settings.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Paths.h"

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
    if (gatherGameValues)
        gatherGameValues(values);
    values.fullscreen = fullscreen;
    values.verticalSync = verticalSync;
    values.frameLimit = frameLimit;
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
