#include "support/HeadlessGame.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "app/SettingsApplier.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/SceneCombat.h"
#include "menus/SceneFeedback.h"
#include "menus/SceneHelp.h"
#include "menus/SceneInGameMenu.h"
#include "menus/SceneLoading.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneQuit.h"
#include "menus/SceneSettings.h"
#include "menus/SceneSurrender.h"
#include "platform/Settings.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "starmap/GameRun.h"
#include "starmap/SceneDefeat.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneMapSelect.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneNewGame.h"
#include "starmap/SceneVictory.h"
#include "starmap/StarMapRegistry.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialState.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialUpdate.h"
#include "ui/PointerState.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"

#include <glad/gl.h>

HeadlessGame::HeadlessGame() {
    resetProcessState();
    AppState::shared().viewport = Viewport{0, 0, 1920, 1080};
    connectSettingsToGameRun();
    Settings& settings = Settings::shared();
    settings.fullscreen = settings.load();
    createScenes();
    buildTutorials();
}

// As the game makes them, in its order, with the loading screen drawn twice first.
void HeadlessGame::createScenes() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SceneRegistry& scenes = SceneRegistry::shared();
    scenes.set(SceneId::Loading, std::make_unique<SceneLoading>());
    scenes.activeScene = scenes.get(SceneId::Loading);
    drawFrame();
    drawFrame();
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
    requestScene(scenes.get(SceneId::MainMenu), 0);
}

// The game's shutdown after its main loop, then its destructor's part.
HeadlessGame::~HeadlessGame() {
    glDisable(GL_BLEND);
    releaseTutorials();
    TutorialHints::release();
    StarMapRegistry::shared().release();
    deleteFonts();
    CombatPictures::release();
    GraphicsResources::shared().deleteAll();
    SceneRegistry::shared().clear();
    resetProcessState();
}

void HeadlessGame::pass(const std::function<void()>& input, bool drawn) {
    SceneRegistry& scenes = SceneRegistry::shared();
    if (scenes.activeScene && scenes.activeScene->update(frameSeconds))
        scenes.handOver();
    if (input)
        input();
    tutorialUpkeep(frameSeconds);
    if (drawn)
        drawFrame();
    ++passes;
}

void HeadlessGame::drawFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (Scene* active = SceneRegistry::shared().activeScene)
        active->draw();
}

// What a new process starts with: no game run, no round, no tutorial, the pointer at rest,
// no return scenes and no settings read.
void HeadlessGame::resetProcessState() {
    GameRun::shared() = GameRun();
    CombatRound& round = CombatRound::shared();
    round.clear();
    round.combatState = CombatState::Setup;
    round.roundTimer = 0.0f;
    TutorialState& tutorial = TutorialState::shared();
    tutorial.tutorialRunning = false;
    tutorial.currentTutorial = nullptr;
    tutorial.currentStepIndex = 0;
    PointerState::shared() = PointerState();
    ReturnScenes::shared() = ReturnScenes();
    Settings::shared() = Settings();
    Scene::completedTransitionsIn = 0;
}
