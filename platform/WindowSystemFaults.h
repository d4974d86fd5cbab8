#pragma once

struct GLFWwindow;

// What the window system can do to the game beyond its error callback: report an error
// about a request (on X11 the default reaction prints it and ends the process), destroy the
// game's window from outside, or drop the connection (the X server ends or kills the game's
// client; the default reaction ends the process from inside the call that found it, while
// the game's objects are still in use). With these handlers an error is reported and the
// game goes on, and a lost window or connection only sets a flag, which the main loop reads
// as a close request, so the whole shutdown still runs. Targets whose window system has no
// such paths give an implementation that does nothing.
namespace windowSystemFaults {
// Installs the handlers for a new window (nothing is lost yet); onError gets a description
// of each error.
void watch(GLFWwindow* window, void (*onError)(const char* description));
// Installs them again, after the window system's library may have put its own back
// (called after each event poll; costs next to nothing).
void rewatch();
// Whether the window is gone or the connection to the window system is lost.
bool windowLost();
}
