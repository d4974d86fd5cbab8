#include "support/HeadlessGame.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "app/GameScenes.h"
#include "app/SettingsApplier.h"
#include "combat/CombatRound.h"
#include "platform/Settings.h"
#include "render/SpriteBatch.h"
#include "starmap/GameRun.h"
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

// As the game makes them, then the main menu requested as the game requests it.
void HeadlessGame::createScenes() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gameScenes::create(&HeadlessGame::drawFrame);
    SceneRegistry& scenes = SceneRegistry::shared();
    requestScene(scenes.get(SceneId::MainMenu), 0);
}

// The game's shutdown after its main loop, then its destructor's part.
HeadlessGame::~HeadlessGame() {
    glDisable(GL_BLEND);
    gameScenes::releaseGraphics();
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
    SpriteBatch::shared().flush();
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
