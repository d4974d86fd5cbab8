#pragma once
#include "app/Viewport.h"

struct GLFWwindow;

// The process-wide state of the application core: the window, its viewport, the display
// mode and the pointer. One instance, read and written by the window, input and command code.
struct AppState {
    static AppState& shared();

    GLFWwindow* window = nullptr;
    Viewport viewport;
    bool fullscreen = true;
    bool windowSystemClosed = false;
    int refreshRate = 60;

    float cursorX = 0.0f, cursorY = 0.0f;  // last pointer position in reference pixels
    bool leftButtonHeld = false, rightButtonHeld = false;
    int glfwErrorCount = 0;
};
