#pragma once

// The game's one window with its OpenGL 3.3 core context: fullscreen on the primary monitor
// or 1280 × 720 windowed, always drawing a letterboxed 16:9 picture.
namespace window {
// Creates the window and context and loads the GL functions: 0 on success, −1 on failure.
int initWindow();
// Fullscreen to windowed or back (the settings screen's display-mode button).
void toggleDisplayMode();
// Windowed at 1280 × 720, centred on the primary monitor but at least 50 pixels in.
void setWindowed();
// Recomputes the viewport from the window's framebuffer and applies it.
void refreshViewport(int framebufferWidth, int framebufferHeight);
// The window's framebuffer size, applied to the viewport and the cursor choice.
void refreshViewportFromWindow();
// Normal or hidden system cursor.
void setCursorVisible(bool visible);
// 1 for vertical sync, 0 for none.
void setSwapInterval(int interval);
// Runs the input handlers for what the window system has delivered.
void pollEvents();
// Shows the frame just drawn.
void swapBuffers();
// Asks the main loop to end after the current pass.
void requestClose();
bool closeRequested();
// Destroys the window and terminates the window system.
void destroy();
}
