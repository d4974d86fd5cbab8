#include "app/AppState.h"
#include "app/FrameClock.h"
#include "app/FramePacing.h"
#include "app/FrameStep.h"
#include "app/Game.h"
#include "app/GlRenderThread.h"
#include "app/Window.h"
#include "app/WindowSizeLimit.h"
#include "app/WindowVisibility.h"
#include "platform/Clock.h"
#include "platform/CloseSignals.h"
#include "platform/Settings.h"

// The OpenGL calls of the loop run on a thread of their own, a frame behind it.
// With the frame limit on, each frame waits for one refresh period of the monitor, asleep;
// with it off, frames follow each other as fast as the buffer swap lets them.
void Game::runMainLoop() {
    const Settings& settings = Settings::shared();
    const int frameBudget = framePacing::frameBudget(AppState::shared().refreshRate);
    // A window off the screen is not drawn, and its event poll waits instead (while the
    // game's clock goes on); a framebuffer beyond what the game draws is not drawn either.
    bool onScreen = true;
    FrameStep frame({[&onScreen] { window::pollEvents(onScreen); }, window::swapBuffers,
                     [] { return !WindowSizeLimit::shared().exceeded(); }});
    FrameClock clock;
    GlRenderThread& renderThread = GlRenderThread::shared();
    renderThread.start(AppState::shared().window);
    while (!window::closeRequested() && !closeSignals::received()) {
        if (settings.frameLimit)
            clock.waitFor(frameBudget);
        onScreen = WindowVisibility::shared().onScreen(AppState::shared().window, clockMicros());
        frame.run(clock.takeStep(), onScreen);
        clock.read();
    }
    renderThread.stop();
}
