/*
 * Moves the window's OpenGL context to the channel's worker thread and back, and sends buffer
 * swaps and swap intervals there while it runs. Starting releases the context, lets the worker
 * take it and then installs the forwarding; stopping drains the worker before undoing both. With
 * no worker running, the GLFW calls are made directly on the calling thread.
 */
#include "app/GlRenderThread.h"

#include "app/desktop/GlCallForwarding.h"
#include "app/desktop/GlCommandChannel.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

#include <GLFW/glfw3.h>
#include <new>

namespace {
GlCommandChannel& channel() { return processWide<GlCommandChannel>(); }
}

GlRenderThread& GlRenderThread::shared() { return processWide<GlRenderThread>(); }

bool GlRenderThread::start(GLFWwindow* window) {
    if (running() || !window)
        return running();
    // A context can be current on only one thread at a time, so it is let go here before the
    // worker's hook asks for it.
    glfwMakeContextCurrent(nullptr);
    GlCommandChannel::Hooks hooks{[window] {
                                      glfwMakeContextCurrent(window);
                                      return glfwGetCurrentContext() == window;
                                  },
                                  [] { glfwMakeContextCurrent(nullptr); }};
    if (!channel().start(hooks)) {
        glfwMakeContextCurrent(window);
        logLine("The OpenGL calls stay on the main thread: no other thread can take the context");
        return false;
    }
    GlCallForwarding::install(channel());
    return true;
}

void GlRenderThread::stop() {
    if (!running())
        return;
    // The window is not stored, so the worker is asked for it before its end hook detaches the
    // context.
    GLFWwindow* window = nullptr;
    auto current = [&window] { window = glfwGetCurrentContext(); };
    channel().runAndWait(current);
    channel().stop();
    // The recorded calls are run by now: none is left to need the loader's functions from the
    // forwarding.
    GlCallForwarding::restore();
    glfwMakeContextCurrent(window);
}

bool GlRenderThread::running() const { return channel().running(); }

void GlRenderThread::present(GLFWwindow* window) {
    if (!running()) {
        glfwSwapBuffers(window);
        return;
    }
    struct Swap {
        GLFWwindow* window;
        static void run(unsigned char* bytes) { glfwSwapBuffers(std::launder(reinterpret_cast<Swap*>(bytes))->window); }
    };
    // The swap is recorded behind the frame's draws, and submit blocks only while the previous
    // queue is still running.
    new (channel().recording().append(&Swap::run, sizeof(Swap))) Swap{window};
    channel().submit();
}

void GlRenderThread::setSwapInterval(int interval) {
    if (!running()) {
        glfwSwapInterval(interval);
        return;
    }
    // GLFW applies the interval to the context current on the calling thread, hence the trip to
    // the worker.
    auto swapInterval = [interval] { glfwSwapInterval(interval); };
    channel().runAndWait(swapInterval);
}

long GlRenderThread::waits() const { return channel().finishes(); }
