#include "app/InputHandlers.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "ui/SceneRegistry.h"
#include "app/Window.h"
#include "platform/Log.h"
#include "ui/PointerState.h"
#include "ui/Scene.h"

#include <GLFW/glfw3.h>

namespace {
const int maxLoggedErrors = 5;
}

namespace input {
void onGlfwError(int, const char* description) {
    AppState& app = AppState::shared();
    if (app.glfwErrorCount >= maxLoggedErrors || app.windowSystemClosed)
        return;
    logLine("ERROR: GLFW Error: ", description ? description : "");
    app.glfwErrorCount += 1;
}

void onFramebufferSize(GLFWwindow*, int width, int height) { window::refreshViewport(width, height); }

// The unit keys act on the combat scene; until it exists they do nothing.
void onKey(GLFWwindow*, int, int, int, int) {}

void onCursorPos(GLFWwindow*, double x, double y) {
    const Viewport& viewport = AppState::shared().viewport;
    Scene* active = SceneRegistry::shared().activeScene;
    if (!active || viewport.width <= 0 || viewport.height <= 0)
        return;
    PointerState& pointer = PointerState::shared();
    pointer.x = viewport.referenceX(x);
    pointer.y = viewport.referenceY(y);
    MouseAction action = pointer.leftButtonHeld || pointer.rightButtonHeld ? MouseAction::Drag : MouseAction::Move;
    active->onMouse(pointer.x, pointer.y, action);
}

void onMouseButton(GLFWwindow*, int button, int action, int) {
    MouseAction kind = action == GLFW_PRESS     ? MouseAction::Press
                       : action == GLFW_RELEASE ? MouseAction::Release
                                                : MouseAction::Move;
    PointerState& pointer = PointerState::shared();
    bool* held = button == GLFW_MOUSE_BUTTON_LEFT    ? &pointer.leftButtonHeld
                 : button == GLFW_MOUSE_BUTTON_RIGHT ? &pointer.rightButtonHeld
                                                     : nullptr;
    if (!held)
        return;
    if (kind != MouseAction::Move)
        *held = kind == MouseAction::Press;
    Scene* active = SceneRegistry::shared().activeScene;
    if (!active)
        return;
    int id = active->onMouse(pointer.x, pointer.y, kind);
    if (kind == MouseAction::Press && id >= 1)
        handleCommand(id);
}

void registerHandlers(GLFWwindow* window) {
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetKeyCallback(window, onKey);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetMouseButtonCallback(window, onMouseButton);
}
}
