/*
 * Builds the game's scenes and settings on construction; each pass then lends the caller's input
 * to the frame step, which calls it through the first callback.
 */
#include "support/HeadlessGame.h"

#include "app/AppState.h"
#include "app/GameScenes.h"
#include "app/SettingsApplier.h"
#include "platform/Settings.h"
#include "tutorial/TutorialSteps.h"

HeadlessGame::HeadlessGame()
    : frame({[this] {
                 // Null outside pass(), and empty when the caller gives no input.
                 if (passInput && *passInput)
                     (*passInput)();
             },
             {}}) {
    resetProcessState();
    AppState::shared().viewport = Viewport{0, 0, 1920, 1080};
    connectSettingsToGameRun();
    Settings& settings = Settings::shared();
    settings.fullscreen = settings.load();
    gameScenes::create(&HeadlessGame::drawFrame);
    gameScenes::start();
    buildTutorials();
}

// The game's shutdown after its main loop, then its destructor's part.
HeadlessGame::~HeadlessGame() {
    gameScenes::releaseGraphics();
    resetProcessState();
}

void HeadlessGame::pass(const std::function<void()>& input, bool drawn) {
    // Borrowed for this run only: the argument may be a temporary, so the pointer is cleared
    // afterwards.
    passInput = &input;
    frame.run(frameMicros, drawn);
    passInput = nullptr;
    ++passes;
}

void HeadlessGame::drawFrame() { FrameStep::drawActiveScene(); }
