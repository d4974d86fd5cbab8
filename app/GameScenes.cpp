/*
 * Builds the scenes at start-up, requests the first move to the main menu, and takes the
 * process-wide objects down again. create() must come before start(), and both need the window and
 * its OpenGL context. releaseGraphics() frees what depends on that context while it still exists;
 * resetProcessState() then puts the shared objects back to their initial values, and also works as
 * a full clean-up when releaseGraphics() has not run.
 */
#include "app/GameScenes.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "app/Cursors.h"
#include "app/FrameStats.h"
#include "app/SettingsApplier.h"
#include "app/WindowSizeLimit.h"
#include "app/WindowVisibility.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/SceneCombat.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "menus/SceneFeedback.h"
#include "menus/SceneHelp.h"
#include "menus/SceneInGameMenu.h"
#include "menus/SceneLoading.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneQuit.h"
#include "menus/SceneSettings.h"
#include "menus/SceneSurrender.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "render/PicturePrefetch.h"
#include "render/SpriteBatch.h"
#include "starmap/GameRun.h"
#include "starmap/SceneDefeat.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneMapSelect.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneNewGame.h"
#include "starmap/SceneVictory.h"
#include "starmap/StarMapPointSprites.h"
#include "starmap/StarMapRegistry.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialState.h"
#include "tutorial/TutorialSteps.h"
#include "ui/HudClickSound.h"
#include "ui/PointerState.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"
#include "ui/SceneWithTopHud.h"
#include "ui/SystemCursor.h"

#include <glad/gl.h>
#include <memory>

namespace gameScenes {
void create(void (*drawLoadingFrame)()) {
    // Blending is set once for the scenes' drawing: a pixel with alpha 0.25 gives a quarter of its
    // own colour and three quarters of what lies beneath.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SceneRegistry& scenes = SceneRegistry::shared();
    scenes.set(SceneId::Loading, std::make_unique<SceneLoading>());
    // The loading scene must be active before the calls below, since the frame drawn is that of
    // the active scene. The registry owns the scene; activeScene is a plain pointer to it.
    scenes.activeScene = scenes.get(SceneId::Loading);
    // Game passes a function that draws and swaps, so two calls can fill both buffers of a
    // double-buffered window with the loading picture.
    drawLoadingFrame();
    drawLoadingFrame();
    StarMapRegistry::shared().build();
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
    applySettings();
}

// The loading scene stays active after this request; the move is completed by the hand-over in the
// frame loop.
void start() { requestScene(SceneRegistry::shared().get(SceneId::MainMenu), 0); }

// Game::shutdown() calls this before it destroys the window. The scene objects themselves stay in
// the registry until the destructor clears it.
void releaseGraphics() {
    glDisable(GL_BLEND);
    releaseTutorials();
    TutorialHints::release();
    StarMapRegistry::shared().release();
    deleteFonts();
    logLine("Fonts deleted");
    CombatPictures::release();
    GraphicsResources::shared().deleteAll();
}
}

// The Game destructor calls this after clearing the scenes and releasing the cursors itself, and
// often after releaseGraphics(), so the releases here must bear being repeated.
void resetProcessState() {
    SceneRegistry::shared().clear();
    SceneWithTopHud::releaseTopHud();
    Scene::releaseShared();
    TutorialHints::release();
    // Assigning a fresh object resets the shared one in place, so references obtained from
    // shared() earlier still refer to it.
    StarMapRegistry::shared() = StarMapRegistry();
    StarMapPointSprites::shared().forget();
    CombatPictures::release();
    deleteFonts();
    PicturePrefetch::shared().stop();
    GraphicsResources& resources = GraphicsResources::shared();
    // After releaseGraphics() nothing is held and the window may be gone, so the deletion is
    // skipped then.
    if (!resources.holdsNothing())
        resources.deleteAll();
    SpriteBatch::shared() = SpriteBatch();
    releaseHudClickSound();
    Audio& audio = Audio::shared();
    // The same order as in Game::shutdown(): music and sounds are released while the audio is
    // still open.
    if (audio.ready()) {
        audio.releaseMusic();
        audio.releaseSounds();
        audio.close();
    }
    audio = Audio();
    GameRun::shared() = GameRun();
    CombatRound::shared().clear();
    CombatRound::shared() = CombatRound();
    TutorialState::shared() = TutorialState();
    PointerState::shared() = PointerState();
    // These are plain pointers to scenes that the registry has given up above; the reset makes
    // them null.
    ReturnScenes::shared() = ReturnScenes();
    Settings::shared() = Settings();
    FrameStats::shared() = FrameStats();
    // This must precede the reset of AppState: a fresh one has windowSystemClosed false, and
    // release() would then destroy cursors that went with the window system.
    Cursors::shared().release();
    systemCursor::install(nullptr);
    AppState::shared() = AppState();
    WindowSizeLimit::shared() = WindowSizeLimit();
    WindowVisibility::shared() = WindowVisibility();
    RandomSource::shared() = RandomSource();
    resetPathsForTesting();
}
