/*
 * Answers from the focus or a recent answer where it can, and otherwise asks GLFW.
 */
#include "app/WindowVisibility.h"

#include "platform/ProcessWide.h"

#include <GLFW/glfw3.h>

namespace {
const std::int64_t askPeriodMicros = 250000;
}

WindowVisibility& WindowVisibility::shared() { return processWide<WindowVisibility>(); }

bool WindowVisibility::onScreen(GLFWwindow* window, std::int64_t nowMicros) {
    if (window && focused)
        return shown = true;
    // Only a "shown" answer is reused; a hidden window is asked again, so its return is noticed at
    // once.
    if (!window || (asked && shown && nowMicros - lastAsked < askPeriodMicros))
        return shown;
    shown = glfwGetWindowAttrib(window, GLFW_VISIBLE) && !glfwGetWindowAttrib(window, GLFW_ICONIFIED);
    asked = true;
    lastAsked = nowMicros;
    return shown;
}
