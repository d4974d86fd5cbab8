/*
 * Carries one time step through game logic, statistics and drawing, and gives the rest of the
 * frame to texture uploads. The active scene is looked up again for drawing, because the update or
 * an input handler may have changed it.
 */
#include "app/FrameStep.h"

#include "app/FrameStats.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "render/GraphicsResources.h"
#include "render/SpriteBatch.h"
#include "tutorial/TutorialUpdate.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"

#include <glad/gl.h>
#include <string>
#include <utility>

FrameStep::FrameStep(Hooks hooks) : hooks(std::move(hooks)) {}

void FrameStep::run(int stepMicros, bool drawn) {
    const std::int64_t started = clockMicros();
    const float dt = static_cast<float>(stepMicros) / 1000000.0f;
    SceneRegistry& scenes = SceneRegistry::shared();
    // The hand-over comes before the event poll, so input handlers already meet the new scene.
    if (scenes.activeScene && scenes.activeScene->update(dt))
        scenes.handOver();
    if (hooks.pollEvents)
        hooks.pollEvents();
    Audio::shared().updateMusic();
    tutorialUpkeep(dt);
    const Settings& settings = Settings::shared();
    FrameStats& stats = FrameStats::shared();
    const std::string line = stats.beforeDraw(stepMicros, settings.verticalSync, settings.frameLimit);
    if (!line.empty())
        logLine(line);
    if (drawn && (!hooks.drawable || hooks.drawable())) {
        drawActiveScene();
        if (hooks.swapBuffers)
            hooks.swapBuffers();
    }
    // The deadline counts from the start of the frame: if update, drawing and swap took 10000
    // microseconds, 6000 remain for uploads.
    GraphicsResources::shared().uploadWaitingUntil(started + uploadUntilMicros);
    // Frames that were not drawn are recorded too, with the pacing step as their time.
    stats.afterDraw(stepMicros);
}

void FrameStep::drawActiveScene() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (Scene* active = SceneRegistry::shared().activeScene)
        active->draw();
    // Sprites still queued in the batch would otherwise be missing when the buffers are swapped.
    SpriteBatch::shared().flush();
}
