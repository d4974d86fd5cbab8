/*
 * Fills the scene registry at start-up and frees the shared graphics at the end. The loading scene
 * is made and shown first, so that it stands on screen while the slower work follows. The registry
 * owns the scenes, and activeScene only points at one of them. Releasing the graphics leaves the
 * scenes in place, so none may be drawn afterwards.
 */
#include "app/GameScenes.h"

#include "app/SettingsApplier.h"
#include "combat/CombatPictures.h"
#include "combat/SceneCombat.h"
#include "menus/SceneFeedback.h"
#include "menus/SceneHelp.h"
#include "menus/SceneInGameMenu.h"
#include "menus/SceneLoading.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneQuit.h"
#include "menus/SceneSettings.h"
#include "menus/SceneSurrender.h"
#include "platform/Log.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "starmap/SceneDefeat.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneMapSelect.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneNewGame.h"
#include "starmap/SceneVictory.h"
#include "starmap/StarMapRegistry.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialSteps.h"
#include "ui/SceneRegistry.h"

#include <memory>

namespace gameScenes {
void create(void (*drawLoadingFrame)()) {
    SceneRegistry& scenes = SceneRegistry::shared();
    scenes.set(SceneId::Loading, std::make_unique<SceneLoading>());
    // Set directly, since no update loop is running yet to carry out a requested change, and the
    // frame drawn next shows whatever is active.
    scenes.activeScene = scenes.get(SceneId::Loading);
    drawLoadingFrame();
    drawLoadingFrame();
    StarMapRegistry::shared().build();
    // Each id must hold exactly this class: applySettings casts the Settings, NewGame and
    // DifficultySelect scenes without a check, and onKey does so with Combat.
    scenes.set(SceneId::MainMenu, std::make_unique<SceneMainMenu>());
    scenes.set(SceneId::Settings, std::make_unique<SceneSettings>());
    scenes.set(SceneId::NewGame, std::make_unique<SceneNewGame>());
    scenes.set(SceneId::DifficultySelect, std::make_unique<SceneDifficultySelect>());
    scenes.set(SceneId::Navigation, std::make_unique<SceneNavigation>());
    scenes.set(SceneId::InGameMenu, std::make_unique<SceneInGameMenu>());
    scenes.set(SceneId::Quit, std::make_unique<SceneQuit>());
    scenes.set(SceneId::Surrender, std::make_unique<SceneSurrender>());
    scenes.set(SceneId::MapSelect, std::make_unique<SceneMapSelect>());
    scenes.set(SceneId::Victory, std::make_unique<SceneVictory>());
    scenes.set(SceneId::Defeat, std::make_unique<SceneDefeat>());
    scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
    scenes.set(SceneId::Help, std::make_unique<SceneHelp>());
    scenes.set(SceneId::Feedback, std::make_unique<SceneFeedback>());
    // Looks up the scenes it adjusts and skips absent ones, so an earlier call would leave the
    // sliders, labels and level mark unset without any error.
    applySettings();
}

// Must run while the GL context exists, thus before window::destroy. The store goes last, after
// the users of its objects have let go.
void releaseGraphics() {
    releaseTutorials();
    TutorialHints::release();
    StarMapRegistry::shared().release();
    deleteFonts();
    logLine("Fonts deleted");
    CombatPictures::release();
    GraphicsResources::shared().deleteAll();
}
}
