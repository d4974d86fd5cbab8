#include "app/InputHandlers.h"

#include "app/AppState.h"
#include "app/CommandHandler.h"
#include "app/EscapeKey.h"
#include "app/Window.h"
#include "app/WindowVisibility.h"
#include "combat/SceneCombat.h"
#include "platform/Log.h"
#include "tutorial/TutorialState.h"
#include "ui/PointerState.h"
#include "ui/Scene.h"
#include "ui/SceneRegistry.h"

#include <GLFW/glfw3.h>
#include <mutex>

namespace {
const int maxLoggedErrors = 5;

// The tutorial's gate for a key (its value 1, 2, 3 or 4 for Q): without a running tutorial
// every key acts; with one, only the key the shown step asks for (which moves the tutorial
// on) or any key during free play.
bool tutorialAcceptsKey(int keyValue) {
    TutorialState& tutorial = TutorialState::shared();
    if (!tutorial.tutorialRunning)
        return true;
    const TutorialStep* step = tutorial.currentStep();
    if (!step || step->state != StepState::Shown)
        return false;
    if (step->task == freePlayTask)
        return true;
    if (step->task != keyValue)
        return false;
    advanceTutorial();
    return true;
}
}

namespace input {
// Also called on the render thread, for its buffer swaps.
void onGlfwError(int, const char* description) {
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> lock(oneAtATime);
    AppState& app = AppState::shared();
    if (app.glfwErrorCount >= maxLoggedErrors || app.windowSystemClosed)
        return;
    logLine("ERROR: GLFW Error: ", description ? description : "");
    app.glfwErrorCount += 1;
}

void onFramebufferSize(GLFWwindow*, int width, int height) { window::refreshViewport(width, height); }

// Escape goes back or opens the in-game menu. The unit keys act on the combat scene whatever
// scene is current; while a tutorial runs, a key counts only when the step on screen asks
// for it (or for free play).
void onKey(GLFWwindow*, int key, int, int action, int) {
    if (key == GLFW_KEY_ESCAPE) {
        if (action == GLFW_PRESS)
            escapeKey::press();
        return;
    }
    auto* combat = SceneRegistry::shared().get<SceneCombat>(SceneId::Combat);
    if (action != GLFW_PRESS || !combat)
        return;
    const int keyValue = key == GLFW_KEY_1   ? 1
                         : key == GLFW_KEY_2 ? 2
                         : key == GLFW_KEY_3 ? 3
                         : key == GLFW_KEY_Q ? 4
                                             : 0;
    // A group key during the combat scene's own transition selects nothing, so it must not
    // count for the tutorial either (its next step would have no ships to move).
    bool selectionRefused = keyValue != 4 && combat->transitionState != Scene::None;
    if (keyValue == 0 || selectionRefused || !tutorialAcceptsKey(keyValue))
        return;
    if (keyValue == 4)
        combat->stopSelected();
    else
        combat->selectGroup(keyValue);
}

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

void onFocus(GLFWwindow*, int focused) { WindowVisibility::shared().setFocused(focused == GLFW_TRUE); }

void registerHandlers(GLFWwindow* window) {
    WindowVisibility::shared().setFocused(glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE);
    glfwSetWindowFocusCallback(window, onFocus);
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetKeyCallback(window, onKey);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetMouseButtonCallback(window, onMouseButton);
}
}
