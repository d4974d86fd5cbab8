#include "platform/WindowSystemFaults.h"

// Windows reports a window's end through its messages, which GLFW turns into the close
// request the main loop already reads; there is no error reaction that ends the process
// and no connection to lose.
namespace windowSystemFaults {
void watch(GLFWwindow*, void (*)(const char*)) {}
void rewatch() {}
bool windowLost() { return false; }
}
