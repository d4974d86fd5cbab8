#include "app/InputHandlers.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "app/SceneRegistry.h"
#include "app/Window.h"
#include "platform/Log.h"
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
    AppState& app = AppState::shared();
    Scene* active = SceneRegistry::shared().activeScene;
    if (!active || app.viewport.width <= 0 || app.viewport.height <= 0)
        return;
    app.cursorX = app.viewport.referenceX(x);
    app.cursorY = app.viewport.referenceY(y);
    int action = app.leftButtonHeld || app.rightButtonHeld ? Scene::Drag : Scene::Move;
    active->onMouse(app.cursorX, app.cursorY, action);
}

void onMouseButton(GLFWwindow*, int button, int action, int) {
    AppState& app = AppState::shared();
    int kind = action == GLFW_PRESS ? Scene::Press : (action == GLFW_RELEASE ? Scene::Release : Scene::Move);
    if (button == GLFW_MOUSE_BUTTON_LEFT)
        app.leftButtonHeld = kind == Scene::Press ? true : (kind == Scene::Release ? false : app.leftButtonHeld);
    else if (button == GLFW_MOUSE_BUTTON_RIGHT)
        app.rightButtonHeld = kind == Scene::Press ? true : (kind == Scene::Release ? false : app.rightButtonHeld);
    else
        return;
    Scene* active = SceneRegistry::shared().activeScene;
    if (!active)
        return;
    int id = active->onMouse(app.cursorX, app.cursorY, kind);
    if (kind == Scene::Press && id >= 1)
        handleCommand(id);
}

void registerHandlers(GLFWwindow* window) {
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetKeyCallback(window, onKey);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetMouseButtonCallback(window, onMouseButton);
}
}
