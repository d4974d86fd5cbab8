#include "BenchContext.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

BenchContext::BenchContext() {
    findProgramFolder();
    if (glfwInit() != GLFW_TRUE)
        return;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    window = glfwCreateWindow(64, 64, "velmora benchmark", nullptr, nullptr);
    if (!window)
        return;
    glfwMakeContextCurrent(window);
    gladLoadGL(glfwGetProcAddress);
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    resize(1920, 1080);
}

BenchContext::~BenchContext() {
    if (!window)
        return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glfwDestroyWindow(window);
    glfwTerminate();
}

void BenchContext::resize(int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glViewport(0, 0, width, height);
}

double BenchContext::microsPerFrame(const std::function<void()>& drawFrame, int frames) {
    auto one = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawFrame();
        glFinish();
    };
    for (int i = 0; i < 5; ++i)
        one();
    std::int64_t start = clockMicros();
    for (int i = 0; i < frames; ++i)
        one();
    return static_cast<double>(clockMicros() - start) / frames;
}
