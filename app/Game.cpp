#include "app/Game.h"

#include "app/AppState.h"
#include "app/Cursors.h"
#include "app/FrameStep.h"
#include "app/GameScenes.h"
#include "app/InputHandlers.h"
#include "app/SettingsApplier.h"
#include "app/TargetWindow.h"
#include "app/Window.h"
#include "app/WindowSizeLimit.h"
#include "menus/SceneLoading.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "render/PicturePrefetch.h"
#include "render/PictureShrinking.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialSteps.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"
#include "ui/SystemCursor.h"

#include <GLFW/glfw3.h>

Game::Game() {
    AppState& app = AppState::shared();
    app.refreshRate = 60;
    Settings& settings = Settings::shared();
    connectSettingsToGameRun();
    settings.fullscreen = targetWindow::opensFullscreen(settings.load());
    // The pictures decode on worker threads while the window opens and the scenes are made.
    PicturePrefetch& prefetch = PicturePrefetch::shared();
    prefetch.start(SceneLoading::pictures(), PicturePrefetch::workersForThisMachine());
    if (window::initWindow() != 0) {
        prefetch.stop();
        logLine("ERROR: Problem loading OpenGL");
        return;
    }
    systemCursor::install(window::setCursorVisible);
    setWindowIcon();
    Audio& audio = Audio::shared();
    audio.init();
    if (audio.ready())
        for (const char* track : {"Velmora - Track 1.ogg", "Velmora - Track 2.ogg", "Velmora - Track 3.ogg"})
            audio.playlist.push_back(audio.loadMusicTrack(track));
    createScenes();
    prefetch.stop();
    window::refreshViewportFromWindow();
    buildTutorials();
    runMainLoop();
    shutdown();
}

// The scenes go first (main menu first), then the cursors; then everything else the process
// holds, in the reset's order, so that nothing is left for static destruction at exit.
Game::~Game() {
    SceneRegistry::shared().clear();
    Cursors::shared().release();
    iconPixels.clear();
    resetProcessState();
}

// The icon goes to the window system as one property, which the X server refuses beyond its
// request size (a side over 1024 pixels) and not as an error the game can mend: it is made
// small enough first, and no desktop shows an icon larger than this anyway.
void Game::setWindowIcon() {
    const unsigned largestIconSide = 256;
    PngImage icon = shrinkToFit(loadPng("Ship Group 1.png", false), largestIconSide);
    if (icon.paddedWidth == 0 || icon.paddedHeight == 0 || icon.pixels.empty())
        return;
    iconPixels = icon.pixels;
    GLFWimage image{static_cast<int>(icon.paddedWidth), static_cast<int>(icon.paddedHeight), iconPixels.data()};
    glfwSetWindowIcon(AppState::shared().window, 1, &image);
}

// The scenes of the game, with the pointer hidden until the cursors are made.
void Game::createScenes() {
    window::setCursorVisible(false);
    gameScenes::create(&Game::drawFrame);
    Cursors::shared().build();
    window::setCursorVisible(true);
    gameScenes::start();
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(AppState::shared().window, &x, &y);
    input::onCursorPos(AppState::shared().window, x, y);
}

void Game::drawFrame() {
    if (!AppState::shared().window || WindowSizeLimit::shared().exceeded())
        return;
    FrameStep::drawActiveScene();
    window::swapBuffers();
}

void Game::shutdown() {
    logLine("Main game loop stopped");
    gameScenes::releaseGraphics();
    Audio& audio = Audio::shared();
    if (audio.ready()) {
        audio.releaseMusic();
        audio.releaseSounds();
        audio.close();
    }
    window::destroy();
}
