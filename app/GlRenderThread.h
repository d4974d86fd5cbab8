#pragma once

struct GLFWwindow;

// Where the game's OpenGL calls run. On the desktop, once started, a thread of its own holds
// the window's context and runs the calls (and the buffer swaps) that the main thread records,
// a frame behind it: the driver's work on each call, which a software driver does on the
// calling thread, leaves the main thread to the game. In the browser the calls stay where they
// are made, and `start` says no.
class GlRenderThread {
public:
    static GlRenderThread& shared();

    // Moves the window's context, current on the calling thread, to the render thread; false
    // (and the calls made directly, as before) where that cannot be done.
    bool start(GLFWwindow* window);
    // Runs what is recorded, then gives the context back to the calling thread.
    void stop();
    bool running() const;

    // The window's back buffer shown, once the calls before it have run.
    void present(GLFWwindow* window);
    void setSwapInterval(int interval);
    // How many times the main thread has waited for the render thread to run everything, for
    // a result (a few per picture uploaded, none in a steady frame).
    long waits() const;
};
