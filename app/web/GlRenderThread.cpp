#include "app/GlRenderThread.h"

#include "platform/ProcessWide.h"

#include <GLFW/glfw3.h>

// The browser runs the page's WebGL calls on the page's own thread.
GlRenderThread& GlRenderThread::shared() { return processWide<GlRenderThread>(); }

bool GlRenderThread::start(GLFWwindow*) { return false; }

void GlRenderThread::stop() {}

bool GlRenderThread::running() const { return false; }

void GlRenderThread::present(GLFWwindow* window) { glfwSwapBuffers(window); }

void GlRenderThread::setSwapInterval(int interval) { glfwSwapInterval(interval); }

long GlRenderThread::waits() const { return 0; }
