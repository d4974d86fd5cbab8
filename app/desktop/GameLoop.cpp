#include "app/AppState.h"
#include "app/FrameClock.h"
#include "app/FramePacing.h"
#include "app/FrameStep.h"
#include "app/Game.h"
#include "app/Window.h"
#include "platform/CloseSignals.h"
#include "platform/Settings.h"

// With the frame limit on, each frame waits for one refresh period of the monitor, asleep;
// with it off, frames follow each other as fast as the buffer swap lets them.
void Game::runMainLoop() {
    const Settings& settings = Settings::shared();
    const int frameBudget = framePacing::frameBudget(AppState::shared().refreshRate);
    FrameStep frame({window::pollEvents, window::swapBuffers});
    FrameClock clock;
    while (!window::closeRequested() && !closeSignals::received()) {
        if (settings.frameLimit)
            clock.waitFor(frameBudget);
        frame.run(clock.takeStep());
        clock.read();
    }
}
