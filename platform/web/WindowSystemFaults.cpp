#include "platform/WindowSystemFaults.h"

// The page's canvas is the window: nothing outside the page can destroy it, and there is no
// connection to a window server to lose.
namespace windowSystemFaults {
void watch(GLFWwindow*, void (*)(const char*)) {}
void rewatch() {}
bool windowLost() { return false; }
}
