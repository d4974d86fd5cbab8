#include "platform/WindowSystemFaults.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>
#include <atomic>
#include <string>

// X11: Xlib calls one process-wide error handler for every error of a request and one for a
// broken connection. GLFW swaps in its own error handler around some of its calls and puts
// the previous one back (older GLFW 3.3 releases put Xlib's default back instead, hence
// rewatch). Since libX11 1.7 the end of the process after a broken connection is a handler of
// its own, per display: when it returns, the call that found the break returns too, and
// every later call on that display does nothing.
namespace {
void (*reportError)(const char*) = nullptr;
Window watchedWindow = 0;
// Set on the thread whose request found the loss (the render thread's buffer swaps among them).
std::atomic<bool> lost{false};

// The core requests by name ("X_ChangeProperty"); an extension's by its numbers.
std::string requestName(Display* display, const XErrorEvent& error) {
    std::string number = std::to_string(error.request_code);
    char name[128] = "";
    XGetErrorDatabaseText(display, "XRequest", number.c_str(), "", name, sizeof(name));
    return name[0] ? name : "request " + number + "." + std::to_string(error.minor_code);
}

// Only local look-ups here: an error handler must not send requests on the display.
// Once the window is lost, the errors of the requests that still name it (the shutdown's
// among them) only repeat the news and are not reported.
int onError(Display* display, XErrorEvent* error) {
    if (lost)
        return 0;
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof(text));
    std::string description = std::string("X11: ") + text + ", " + requestName(display, *error);
    if (reportError)
        reportError(description.c_str());
    // The game's window destroyed by another client: every later request to it fails, and
    // there is nothing left to draw into.
    bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (aboutWindow && watchedWindow != 0 && error->resourceid == watchedWindow)
        lost = true;
    return 0;
}

int onConnectionLost(Display*) {
    if (!lost && reportError)
        reportError("X11: the connection to the X server is lost");
    lost = true;
    return 0;
}

// Returning instead of ending the process: see above. Before the exit handler, Xlib gives the
// display's user lock to the thread that found the break, for it to end the process holding it;
// as the process goes on, the lock goes back, or every other thread's call on the display would
// wait for it for ever (the main thread's shutdown, when the render thread's buffer swap found
// the break).
void onConnectionLostExit(Display* display, void*) { XUnlockDisplay(display); }
}

namespace windowSystemFaults {
void watch(GLFWwindow* window, void (*onErrorDescription)(const char*)) {
    reportError = onErrorDescription;
    lost = false;
    watchedWindow = window ? glfwGetX11Window(window) : 0;
    if (Display* display = glfwGetX11Display())
        XSetIOErrorExitHandler(display, onConnectionLostExit, nullptr);
    rewatch();
}

void rewatch() {
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

bool windowLost() { return lost; }
}
