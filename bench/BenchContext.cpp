#include "BenchContext.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <glad/gl.h>

BenchContext::BenchContext() {
    findProgramFolder();
    if (!gl.ready())
        return;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    resize(1920, 1080);
}

BenchContext::~BenchContext() {
    if (!gl.ready())
        return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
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
