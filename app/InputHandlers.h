#pragma once

struct GLFWwindow;

// The window system's callbacks. They run inside the main loop's event poll and turn the
// pointer into reference pixels for the active scene, pass presses of HUD buttons to the
// command handler and route the unit keys to the combat scene.
namespace input {
void onGlfwError(int code, const char* description);
void onFramebufferSize(GLFWwindow* window, int width, int height);
void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);
void onCursorPos(GLFWwindow* window, double x, double y);
void onMouseButton(GLFWwindow* window, int button, int action, int mods);

// Registers the four window handlers on the window.
void registerHandlers(GLFWwindow* window);
}
