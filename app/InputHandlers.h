#pragma once

struct GLFWwindow;

// The window system's callbacks. They run inside the main loop's event poll and turn the
// pointer into reference pixels for the active scene, pass presses of HUD buttons to the
// command handler, route the unit keys to the combat scene and follow the input focus.
namespace input {
void onGlfwError(int code, const char* description);
void onFramebufferSize(GLFWwindow* window, int width, int height);
void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);
void onCursorPos(GLFWwindow* window, double x, double y);
void onMouseButton(GLFWwindow* window, int button, int action, int mods);
// Tells the window's visibility check whether the window has the input focus.
void onFocus(GLFWwindow* window, int focused);

// Registers the five window handlers on the window.
void registerHandlers(GLFWwindow* window);
}
