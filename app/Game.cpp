#include "app/Game.h"

#include "app/AppState.h"
#include "app/Cursors.h"
#include "app/FramePacing.h"
#include "app/FrameStats.h"
#include "app/GameScenes.h"
#include "app/InputHandlers.h"
#include "app/SettingsApplier.h"
#include "app/Window.h"
#include "menus/SceneLoading.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/CloseSignals.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "render/PicturePrefetch.h"
#include "render/PngLoader.h"
#include "render/SpriteBatch.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialUpdate.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"
#include "ui/SystemCursor.h"

#include <GLFW/glfw3.h>
#include <glad/gl.h>

Game::Game() {
    AppState& app = AppState::shared();
    app.refreshRate = 60;
    Settings& settings = Settings::shared();
    connectSettingsToGameRun();
    settings.fullscreen = settings.load();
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

Game::~Game() {
    SceneRegistry::shared().clear();
    Cursors::shared().release();
    iconPixels.clear();
}

void Game::setWindowIcon() {
    PngImage icon = loadPng("Ship Group 1.png", false);
    if (icon.paddedWidth == 0 || icon.paddedHeight == 0 || icon.pixels.empty())
        return;
    iconPixels = icon.pixels;
    GLFWimage image{static_cast<int>(icon.paddedWidth), static_cast<int>(icon.paddedHeight), iconPixels.data()};
    glfwSetWindowIcon(AppState::shared().window, 1, &image);
}

// The scenes of the game, with the pointer hidden until the cursors are made.
void Game::createScenes() {
    window::setCursorVisible(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gameScenes::create(&Game::drawFrame);
    SceneRegistry& scenes = SceneRegistry::shared();
    Cursors::shared().build();
    window::setCursorVisible(true);
    requestScene(scenes.get(SceneId::MainMenu), 0);
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(AppState::shared().window, &x, &y);
    input::onCursorPos(AppState::shared().window, x, y);
}

void Game::runMainLoop() {
    AppState& app = AppState::shared();
    FrameStats& stats = FrameStats::shared();
    SceneRegistry& scenes = SceneRegistry::shared();
    const Settings& settings = Settings::shared();
    const int frameBudget = framePacing::frameBudget(app.refreshRate);
    int elapsed = 0;
    std::int64_t last = clockMicros();
    while (!window::closeRequested() && !closeSignals::received()) {
        if (!settings.frameLimit || elapsed >= frameBudget) {
            int stepMicros = framePacing::stepMicros(elapsed);
            float dt = static_cast<float>(stepMicros) / 1000000.0f;
            if (scenes.activeScene && scenes.activeScene->update(dt))
                scenes.handOver();
            glfwPollEvents();
            Audio::shared().updateMusic();
            tutorialUpkeep(dt);
            std::string line = stats.beforeDraw(stepMicros, settings.verticalSync, settings.frameLimit);
            if (!line.empty())
                logLine(line);
            drawFrame();
            stats.afterDraw(stepMicros);
            elapsed = 0;
        }
        std::int64_t now = clockMicros();
        std::int32_t delta = framePacing::clockDelta(now, last);
        if (delta > 0) {
            last = now;
            elapsed += delta;
        }
    }
}

void Game::drawFrame() {
    GLFWwindow* window = AppState::shared().window;
    if (!window)
        return;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (Scene* active = SceneRegistry::shared().activeScene)
        active->draw();
    SpriteBatch::shared().flush();
    glfwSwapBuffers(window);
}

void Game::shutdown() {
    logLine("Main game loop stopped");
    glDisable(GL_BLEND);
    gameScenes::releaseGraphics();
    Audio& audio = Audio::shared();
    if (audio.ready()) {
        audio.releaseMusic();
        audio.releaseSounds();
        audio.close();
    }
    window::destroy();
}
