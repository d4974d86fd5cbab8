#pragma once
#include "app/Viewport.h"

struct GLFWwindow;

// The process-wide state of the application core: the window, its viewport and what the
// window system reported. One instance, read and written by the window, input and command code.
struct AppState {
    static AppState& shared();

    GLFWwindow* window = nullptr;
    Viewport viewport;
    bool windowSystemClosed = false;
    int refreshRate = 60;
    int glfwErrorCount = 0;
};
