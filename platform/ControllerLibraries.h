#pragma once

// Windows' game-controller library (XInput), which GLFW loads when it starts and frees when it
// ends, stays loaded until the process ends. Wine's XInput runs a thread of its own, which at
// the library's release signals that it is done and then still runs the library's last
// instructions: freed in between, the library is gone under that thread and the game crashes
// on its way out (Wine then starts its debugger, and on a desktop its crash dialog). Kept, the
// library goes with the process. The other targets have no such library.
namespace controllerLibraries {
// Call once GLFW has started.
void keepLoaded();
}
