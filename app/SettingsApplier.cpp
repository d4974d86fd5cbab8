#include "app/SettingsApplier.h"

#include "app/Window.h"
#include "menus/SceneSettings.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "starmap/GameRun.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneNewGame.h"
#include "ui/HudSlider.h"
#include "ui/SceneRegistry.h"

void applySettings() {
    Settings& settings = Settings::shared();
    Audio& audio = Audio::shared();
    auto* settingsScene = SceneRegistry::shared().get<SceneSettings>(SceneId::Settings);
    SettingsValues used;  // the defaults when the file was not read whole
    if (settings.settingsLoaded) {
        used = settings.read;
        // Kept even without an audio device (applying it to the mixer then does nothing), so
        // that the next save writes back what the player chose.
        audio.musicVolume = Audio::clampVolume(used.musicVolume);
        audio.applyMusicVolume();
        if (settingsScene && settingsScene->musicSlider)
            settingsScene->musicSlider->setValue(used.musicVolume);
        audio.soundVolume = Audio::clampVolume(used.soundVolume);
        if (settingsScene && settingsScene->soundSlider)
            settingsScene->soundSlider->setValue(used.soundVolume);
        GameRun::shared().selectDifficulty(used.difficultyIndex);
        logLine("Settings were set correctly.");
    }
    GameRun& run = GameRun::shared();
    run.selectMap(used.selectedMapIndex, true);
    settings.verticalSync = used.verticalSync;
    window::setSwapInterval(used.verticalSync ? 1 : 0);
    settings.frameLimit = used.frameLimit;
    SceneRegistry& scenes = SceneRegistry::shared();
    if (auto* newGame = scenes.get<SceneNewGame>(SceneId::NewGame))
        newGame->refreshNewGameLabels();
    // After the map, which may have put the saved level aside for "Beginner 1".
    if (auto* difficultySelect = scenes.get<SceneDifficultySelect>(SceneId::DifficultySelect))
        difficultySelect->markLevel(run.difficultyIndex);
}

void connectSettingsToGameRun() {
    Settings::shared().gatherGameValues = [](SettingsValues& values) {
        values.difficultyIndex = GameRun::shared().difficultyIndex;
        values.selectedMapIndex = GameRun::shared().selectedMapIndex;
    };
}
