#include "app/AppState.h"
#include "app/FrameClock.h"
#include "app/FramePacing.h"
#include "app/FrameStep.h"
#include "app/Game.h"
#include "app/Window.h"
#include "app/WindowSizeLimit.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"
#include "platform/Settings.h"

#include <emscripten.h>

// Tells the page that the game has ended (web/page.js shows "Velmora has ended.").
EM_JS(void, tellPageGameEnded, (), {
    if (Module.onGameEnded)
        Module.onGameEnded();
});

// The browser calls the frame step once per animation frame: a page may not block, so there
// is no loop of the game's own and no wait. Vertical sync is the browser's: with it on, frames
// come with the display's animation frames; with it off they come from timers, one refresh
// period apart when the frame limit is on, else as fast as the browser runs them.
//
// The browser never comes back to the entry point: emscripten leaves the frames of main and of
// this constructor in place (their memory stays valid) and runs the callback below from the
// page's event loop. When the game is asked to close, the callback ends the program as the
// constructor and the entry point would: the shutdown, "Reached end of program", the game's
// destruction; then the files go back to IndexedDB and the page is told.
void Game::runMainLoop() {
    struct BrowserLoop {
        explicit BrowserLoop(Game* game) : game(game) {}

        Game* game;
        // A hidden page gets no animation frames, so the page is on the screen whenever a
        // frame comes; a canvas beyond what the game draws is not drawn.
        FrameStep frame{{[] { window::pollEvents(true); }, window::swapBuffers,
                         [] { return !WindowSizeLimit::shared().exceeded(); }}};
        FrameClock clock;

        // The browser's timing of the callback for the settings as they are now.
        static void applyTiming() {
            const Settings& settings = Settings::shared();
            int mode = EM_TIMING_SETTIMEOUT;
            int value = 0;
            if (settings.verticalSync) {
                mode = EM_TIMING_RAF;
                value = 1;
            } else if (settings.frameLimit) {
                value = framePacing::frameBudget(AppState::shared().refreshRate) / 1000;
            }
            int currentMode = 0, currentValue = 0;
            emscripten_get_main_loop_timing(&currentMode, &currentValue);
            if (currentMode != mode || currentValue != value)
                emscripten_set_main_loop_timing(mode, value);
        }

        static void pass(void* self) {
            BrowserLoop& loop = *static_cast<BrowserLoop*>(self);
            if (window::closeRequested()) {
                end(loop);
                return;
            }
            applyTiming();
            loop.clock.read();
            loop.frame.run(loop.clock.takeStep());
        }

        static void end(BrowserLoop& loop) {
            emscripten_cancel_main_loop();
            loop.game->shutdown();
            logLine("Reached end of program");
            loop.game->~Game();
            persistUserFiles();
            tellPageGameEnded();
        }
    };
    static BrowserLoop loop(this);
    emscripten_set_main_loop_arg(&BrowserLoop::pass, &loop, 0, false);
    BrowserLoop::applyTiming();
    emscripten_exit_with_live_runtime();
}
