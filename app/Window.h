#pragma once

// The game's one window with its OpenGL 3.3 core context: fullscreen on the primary monitor
// or 1280 × 720 windowed, always drawing a letterboxed 16:9 picture.
namespace window {
// Asks for the game's kind of context for the next window made: OpenGL 3.3 core, with no
// depth or stencil buffer (nothing is drawn with them; software drivers draw a framebuffer
// without them on faster paths).
void hintContext();
// Creates the window and context and loads the GL functions: 0 on success, −1 on failure.
int initWindow();
// Fullscreen to windowed or back (the settings screen's display-mode button).
void toggleDisplayMode();
// Windowed at 1280 × 720, centred on the primary monitor but at least 50 pixels in.
void setWindowed();
// Recomputes the viewport from the window's framebuffer and applies it. A framebuffer beyond
// the largest the game draws is not taken: the window is sized back (WindowSizeLimit).
void refreshViewport(int framebufferWidth, int framebufferHeight);
// Handles the window events (every input handler runs here). While the window is off the
// screen it waits for one, at most the longest frame step, so that the hidden game sleeps
// instead of drawing while its clock goes on.
void pollEvents(bool windowOnScreen);
// The window's framebuffer size, applied to the viewport and the cursor choice.
void refreshViewportFromWindow();
// Normal or hidden system cursor.
void setCursorVisible(bool visible);
// 1 for vertical sync, 0 for none.
void setSwapInterval(int interval);
// Shows the frame just drawn.
void swapBuffers();
// Asks the main loop to end after the current pass.
void requestClose();
// Whether the window was asked to close, or is gone (destroyed from outside, or the window
// system's connection lost).
bool closeRequested();
// Destroys the window and terminates the window system.
void destroy();
}
