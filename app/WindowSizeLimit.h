#pragma once

struct GLFWwindow;

// The largest framebuffer the game draws: what GL can draw (its viewport and renderbuffer
// limits), and no more than the desktop, but never less than the windowed size. A window
// beyond every monitor shows nothing more but costs its whole size in memory, and one far
// beyond what GL can draw crashes the driver (llvmpipe at 32767 pixels square).
class WindowSizeLimit {
public:
    static WindowSizeLimit& shared();

    // Reads the limit from the current GL context and the monitors, and hands it to the
    // window system as the window's largest size, which window managers keep to.
    void apply(GLFWwindow* window, int smallestWidth, int smallestHeight);
    // Whether a framebuffer of that size is beyond the limit. If so, the window is sized back
    // (a resize by another client bypasses the window manager): to the limit when windowed,
    // to its mode when fullscreen; nothing is drawn until a size within it is reported.
    bool refuse(GLFWwindow* window, int framebufferWidth, int framebufferHeight);
    // Whether the last size reported is beyond the limit.
    bool exceeded() const { return over; }

    int width = 0, height = 0;  // 0: no limit known

private:
    bool over = false;
};
