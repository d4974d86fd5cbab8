/*
 * Brings up GLFW, the window and the GL functions, then serves the rest of the game through the
 * window pointer and viewport kept in `AppState`. `initWindow` comes first and `destroy` last.
 * Size changes go through `refreshViewport`, which may refuse them, while buffer swaps and the
 * later swap intervals go through `GlRenderThread`, because the context may be current on its
 * thread. Most requests made without a window do nothing, and `closeRequested` then answers true,
 * which ends the main loop.
 */
#include "app/Window.h"

#include "app/AppState.h"
#include "app/Cursors.h"
#include "app/FramePacing.h"
#include "app/FrameStats.h"
#include "app/GlRenderThread.h"
#include "app/InputHandlers.h"
#include "app/TargetWindow.h"
#include "app/WindowSizeLimit.h"
#include "platform/ControllerLibraries.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/WindowSystemFaults.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <glad/gl.h>
#include <string>

namespace {
const int windowedWidth = 1280;
const int windowedHeight = 720;
const char* const title = "Velmora";

// `glGetString` returns null on an error, and a `std::string` must not be built from null, so the
// log gets an empty text instead.
std::string glString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Needs a current context and loaded GL functions, so it is the last step of `initWindow`; `mode`
// must not be null.
void logGpuInfo(const GLFWvidmode* mode) {
    int monitorCount = 0;
    glfwGetMonitors(&monitorCount);
    logLine("");
    logLine("GPU Info and OpenGL Info...");
    logLine("Version: ", glString(GL_VERSION));
    logLine("Vendor: ", glString(GL_VENDOR));
    logLine("Renderer: ", glString(GL_RENDERER));
    logLine("Monitor Count: ", std::to_string(monitorCount));
    logLine("Primary Monitor: width = " + std::to_string(mode->width) + " x height = " + std::to_string(mode->height) +
            "  refresh rate = " + std::to_string(mode->refreshRate) + "Hz");
    logLine("");
}

// Errors the window system reports about requests are logged and counted as its other errors.
void onWindowSystemError(const char* description) { input::onGlfwError(0, description); }

// Gives back the −1 that `initWindow` returns, so that a failing step is logged, cleaned up and
// left in one statement.
int fail(const char* line, bool terminate) {
    logLine(line);
    if (terminate)
        glfwTerminate();
    return -1;
}

// Returns null when GLFW makes no window. Fullscreen asks for the 16:9 part of the monitor's mode:
// on a 1920 x 1200 monitor the window asked for is 1920 x 1080.
GLFWwindow* createWindow(GLFWmonitor* monitor, const GLFWvidmode* mode) {
    AppState& app = AppState::shared();
    if (Settings::shared().fullscreen) {
        app.viewport = Viewport::fit(mode->width, mode->height, app.viewport);
        GLFWwindow* created = glfwCreateWindow(app.viewport.width, app.viewport.height, title, monitor, nullptr);
        logLine("Toggled windowed mode to fullscreen.");
        return created;
    }
    app.viewport = Viewport{0, 0, windowedWidth, windowedHeight};
    GLFWwindow* created = glfwCreateWindow(windowedWidth, windowedHeight, title, nullptr, nullptr);
    if (created) {
        // Stored before the caller does so, because `setWindowed` takes the window from
        // `AppState`.
        app.window = created;
        window::setWindowed();
    }
    return created;
}
}

namespace window {
// Hints last until they are changed and count only for windows made afterwards. `glfwInit` sets
// them to their defaults, so this must follow it.
void hintContext() {
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
}

int initWindow() {
    // GLFW accepts this before `glfwInit`, so errors during the initialisation are logged too.
    glfwSetErrorCallback(input::onGlfwError);
    if (glfwInit() != GLFW_TRUE)
        return fail("ERROR: GLFW NOT loaded correctly", false);
    logLine("GLFW loaded correctly");
    controllerLibraries::keepLoaded();
    hintContext();
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor)
        return fail("ERROR: glfwGetPrimaryMonitor returned null", false);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode)
        return fail("ERROR: glfwGetVideoMode returned null", false);
    AppState& app = AppState::shared();
    // Counts only for a fullscreen window; GLFW ignores it for a windowed one.
    glfwWindowHint(GLFW_REFRESH_RATE, mode->refreshRate);
    app.refreshRate = mode->refreshRate;
    app.window = createWindow(monitor, mode);
    if (!app.window)
        return fail("ERROR: GLFW window NOT created correctly", true);
    int width = 0, height = 0;
    glfwGetWindowSize(app.window, &width, &height);
    app.viewport = Viewport::fit(width, height, app.viewport);
    logLine("GLFW window created correctly");
    windowSystemFaults::watch(app.window, onWindowSystemError);
    // The loader below looks functions up for the context current on this thread, so this must
    // come before `gladLoadGL`.
    glfwMakeContextCurrent(app.window);
    input::registerHandlers(app.window);
    targetWindow::followDisplayModeChanges();
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        // `glfwTerminate`, called by `fail`, destroys the window, so the pointer is cleared first
        // and nobody finds a dead window in `AppState`.
        app.window = nullptr;
        return fail("ERROR: glad NOT loaded correctly", true);
    }
    logLine("glad loaded correctly");
    // Reads GL limits, so it can run only once glad has loaded the functions.
    WindowSizeLimit::shared().apply(app.window, windowedWidth, windowedHeight);
    // Set directly, since the context is still current on this thread; the saved choice is applied
    // later through `setSwapInterval`.
    glfwSwapInterval(1);
    logGpuInfo(mode);
    return 0;
}

void setWindowed() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode)
        return;
    // On a 1920 x 1080 monitor this gives 320 and 180. On a 1280 x 720 one both differences are 0,
    // so the minimum of 50 holds.
    int x = std::max(50, (mode->width - windowedWidth) / 2);
    int y = std::max(50, (mode->height - windowedHeight) / 2);
    glfwSetWindowMonitor(AppState::shared().window, nullptr, x, y, windowedWidth, windowedHeight, mode->refreshRate);
}

void toggleDisplayMode() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    AppState& app = AppState::shared();
    if (!mode || !app.window)
        return;
    Settings& settings = Settings::shared();
    if (settings.fullscreen) {
        setWindowed();
        logLine("Toggled windowed mode to windowed.");
    } else {
        glfwSetWindowMonitor(app.window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        logLine("Toggled windowed mode to fullscreen.");
    }
    // Both steps follow the mode change: the interval is set again for the changed window, and the
    // frame statistics start afresh.
    setSwapInterval(settings.verticalSync ? 1 : 0);
    FrameStats::shared().restart();
    // Flipped last, because the branch above reads it as the mode being left. The early return
    // leaves it unchanged.
    settings.fullscreen = !settings.fullscreen;
}

void refreshViewport(int framebufferWidth, int framebufferHeight) {
    AppState& app = AppState::shared();
    // A refused size leaves the old viewport in place; the main loop draws nothing while the limit
    // is exceeded.
    if (WindowSizeLimit::shared().refuse(app.window, framebufferWidth, framebufferHeight))
        return;
    app.viewport = Viewport::fit(framebufferWidth, framebufferHeight, app.viewport);
    glViewport(app.viewport.x, app.viewport.y, app.viewport.width, app.viewport.height);
    Cursors::shared().choose();
}

void refreshViewportFromWindow() {
    int width = 0, height = 0;
    glfwGetFramebufferSize(AppState::shared().window, &width, &height);
    refreshViewport(width, height);
}

// The wait takes seconds, hence the division of the microseconds by a floating-point million.
void pollEvents(bool windowOnScreen) {
    if (windowOnScreen)
        glfwPollEvents();
    else
        glfwWaitEventsTimeout(framePacing::longestStepMicros / 1000000.0);
    windowSystemFaults::rewatch();
}

void setCursorVisible(bool visible) {
    if (GLFWwindow* w = AppState::shared().window)
        glfwSetInputMode(w, GLFW_CURSOR, visible ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
}

void setSwapInterval(int interval) {
    // GLFW sets the interval of the context current on the calling thread, so the request goes to
    // whichever thread holds it.
    if (AppState::shared().window)
        GlRenderThread::shared().setSwapInterval(interval);
}

void swapBuffers() {
    if (GLFWwindow* w = AppState::shared().window)
        GlRenderThread::shared().present(w);
}

void requestClose() {
    if (GLFWwindow* w = AppState::shared().window)
        glfwSetWindowShouldClose(w, GLFW_TRUE);
}

bool closeRequested() {
    GLFWwindow* w = AppState::shared().window;
    return !w || glfwWindowShouldClose(w) || windowSystemFaults::windowLost();
}

// The render thread must have given the context back before this, since GLFW forbids destroying a
// window whose context is current on another thread. `windowSystemClosed` is set last, so errors
// during the shutdown are still logged and later ones are dropped by `onGlfwError`.
void destroy() {
    AppState& app = AppState::shared();
    if (app.window)
        glfwDestroyWindow(app.window);
    app.window = nullptr;
    glfwTerminate();
    logLine("glfwTerminate successful");
    app.windowSystemClosed = true;
}
}
