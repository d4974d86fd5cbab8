#include "platform/Settings.h"

#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/ProcessWide.h"

#include <fstream>

Settings& Settings::shared() { return processWide<Settings>(); }

bool Settings::load() {
    settingsLoaded = false;
    std::string path = userPath("settings.txt");
    std::ifstream file;
    if (!fileSystem::openInput(file, path)) {
        // A first start has no file yet: that is no error. A file that is there but cannot be
        // read is one.
        logLine(fileSystem::isMissing(path) ? "No settings file yet, the defaults are used."
                                            : "ERROR: Couldn't load the settings file.");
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
        std::ofstream file;
        if (!fileSystem::openOutput(file, temporary, std::ios::out | std::ios::trunc))
            return;
        SettingsFile::write(file, currentValues());
        file.close();
        if (file.fail()) {
            fileSystem::removeFile(temporary);
            return;
        }
    }
    if (!fileSystem::renameOver(temporary, path)) {
        fileSystem::removeFile(temporary);
        return;
    }
    logLine("Settings file saved correctly.");
    persistUserFiles();
}
