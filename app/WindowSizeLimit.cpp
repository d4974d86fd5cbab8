/*
 * Works out once, from the GL limits and the monitors, how large a framebuffer may be, then checks
 * each reported size against it. `apply` needs a current context; until it succeeds the limit is 0
 * and `refuse` accepts any size.
 */
#include "app/WindowSizeLimit.h"

#include "platform/Log.h"
#include "platform/ProcessWide.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <glad/gl.h>
#include <string>

namespace {
// The smallest rectangle around every monitor's current mode; 0 x 0 without monitors.
void desktopSize(int& width, int& height) {
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    // Monitors may lie left of or above the origin: one of 1920 x 1080 at 0, 0 and one of 1280 x
    // 1024 at -1280, 0 give 3200 x 1080.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (!mode)
            continue;
        int x = 0, y = 0;
        glfwGetMonitorPos(monitors[i], &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + mode->width);
        bottom = std::max(bottom, y + mode->height);
    }
    width = right - left;
    height = bottom - top;
}
}

WindowSizeLimit& WindowSizeLimit::shared() { return processWide<WindowSizeLimit>(); }

void WindowSizeLimit::apply(GLFWwindow* window, int smallestWidth, int smallestHeight) {
    GLint viewportDims[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewportDims);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    const int glWidth = std::min(viewportDims[0], renderbuffer), glHeight = std::min(viewportDims[1], renderbuffer);
    // A query that fails leaves its zeros, and the limit then stays unknown.
    if (glWidth <= 0 || glHeight <= 0)
        return;
    int desktopWidth = 0, desktopHeight = 0;
    desktopSize(desktopWidth, desktopHeight);
    width = std::min(glWidth, std::max(desktopWidth, smallestWidth));
    height = std::min(glHeight, std::max(desktopHeight, smallestHeight));
    glfwSetWindowSizeLimits(window, GLFW_DONT_CARE, GLFW_DONT_CARE, width, height);
}

bool WindowSizeLimit::refuse(GLFWwindow* window, int framebufferWidth, int framebufferHeight) {
    over = width > 0 && (framebufferWidth > width || framebufferHeight > height);
    if (over) {
        logLine("Window size " + std::to_string(framebufferWidth) + " x " + std::to_string(framebufferHeight) +
                " is beyond what the game draws, " + std::to_string(width) + " x " + std::to_string(height) +
                "; it is sized back.");
        // Only the side beyond the limit shrinks: with 3200 x 1080, a size of 5000 x 900 becomes
        // 3200 x 900.
        glfwSetWindowSize(window, std::min(framebufferWidth, width), std::min(framebufferHeight, height));
    }
    return over;
}
