#include "platform/Settings.h"

#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/ProcessWide.h"

#include <sstream>

Settings& Settings::shared() { return processWide<Settings>(); }

namespace {
// The file is ten short lines; a list of every ability index still fits many times over.
const std::size_t settingsFileCap = 64 * 1024;
}

bool Settings::load() {
    settingsLoaded = false;
    std::string text;
    fileSystem::ReadStatus status = fileSystem::readFile(userPath("settings.txt"), settingsFileCap, text);
    if (status != fileSystem::ReadStatus::Read) {
        // A first start has no file yet: that is no error. A file that is there but cannot be
        // read (or is no regular file, or far too large to be one of ours) is one.
        logLine(status == fileSystem::ReadStatus::Missing ? "No settings file yet, the defaults are used."
                                                          : "ERROR: Couldn't load the settings file.");
        return true;
    }
    std::istringstream file(text);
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
    // Runs before the fields below are filled, so whatever the callback writes to those is
    // overwritten.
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
    std::ostringstream text;
    SettingsFile::write(text, currentValues());
    if (!fileSystem::replaceFile(userPath("settings.txt"), text.str()))
        return;
    logLine("Settings file saved correctly.");
    persistUserFiles();
}
