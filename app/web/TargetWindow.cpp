#include "app/TargetWindow.h"

#include "app/Window.h"
#include "platform/Settings.h"

#include <cstdint>
#include <emscripten.h>

// The page's window-system glue (platform/web/library_glfw_gaps.js) calls this when the
// browser has left the full screen that the game asked for (Escape, or a refused request).
// The handler is the address of a C++ function in the module's function table.
EM_JS(void, onBrowserLeftFullscreen, (int handler), {
    Module.leftFullscreen = function() { wasmTable.get(handler)(); };
});

namespace {
// The game's own toggle to windowed mode: the same log line, frame measurement and setting
// as when the player presses "Windowed".
void leftFullscreen() {
    if (Settings::shared().fullscreen)
        window::toggleDisplayMode();
}
}

namespace targetWindow {
bool opensFullscreen(bool) { return false; }

void followDisplayModeChanges() { onBrowserLeftFullscreen(reinterpret_cast<std::intptr_t>(&leftFullscreen)); }
}
