#include "support/GlTestContext.h"

#include "app/GameScenes.h"
#include "app/Window.h"
#include "render/SpriteBatch.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <glad/gl.h>
#include <lodepng.h>

namespace {
const int targetWidth = 1920;
const int targetHeight = 1080;
}

GlTestContext::GlTestContext(Target target) {
    // Whatever the window system reports goes to the test's output, to explain a missing context.
    glfwSetErrorCallback([](int code, const char* description) {
        std::fprintf(stderr, "GLFW error %d: %s\n", code, description ? description : "");
    });
    // The window system is started once per process and never ended by hand: a test binary
    // makes hundreds of contexts, and a connection per context runs the display out of them.
    // The connection closes with the process.
    static const bool windowSystemReady = glfwInit() == GLFW_TRUE;
    if (!windowSystemReady)
        return;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window::hintContext();
    const bool onWindow = target == Target::Window;
    const int width = onWindow ? targetWidth : 64, height = onWindow ? targetHeight : 64;
    window = glfwCreateWindow(width, height, "velmora test", nullptr, nullptr);
    if (!window)
        return;
    glfwMakeContextCurrent(window);
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        glfwDestroyWindow(window);
        window = nullptr;
        return;
    }
    if (!onWindow) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, targetWidth, targetHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    }
    glViewport(0, 0, targetWidth, targetHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// What the test left of the game (scenes, fonts, GL objects, caches) goes while the context is
// still current, so that the next test starts as a new process would.
GlTestContext::~GlTestContext() {
    if (!window)
        return;
    resetProcessState();
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(window);
}

// The driver learns the window's new size when its frame is next shown.
void GlTestContext::resize(int width, int height) {
    glfwSetWindowSize(window, width, height);
    glfwSwapBuffers(window);
    glViewport(0, 0, width, height);
}

// What the sprite batch still holds is drawn before the target is cleared or read.
void GlTestContext::clear() {
    SpriteBatch::shared().flush();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> GlTestContext::readAll() {
    SpriteBatch::shared().flush();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(targetWidth) * targetHeight * 4);
    glReadPixels(0, 0, targetWidth, targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int GlTestContext::largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    // The p + 3 bound stops at the end of the shorter read-back, and k stops at 2, so a difference
    // in alpha alone gives 0.
    for (std::size_t p = 0; p + 3 < a.size() && p + 3 < b.size(); p += 4)
        for (std::size_t k = 0; k < 3; ++k)
            largest = std::max(largest, std::abs(int(a[p + k]) - int(b[p + k])));
    return largest;
}

std::uint32_t GlTestContext::pixelAt(int referenceX, int referenceY) {
    SpriteBatch::shared().flush();
    std::uint8_t p[4] = {0, 0, 0, 0};
    glReadPixels(referenceX + targetWidth / 2, referenceY + targetHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

GlTestContext::Coverage GlTestContext::redCoverage() {
    std::vector<std::uint8_t> pixels = readAll();
    Coverage c;
    // The minima start past the last pixel so that the first hit lowers them. With no hit, count
    // is 0, the minima stay at 1920 and 1080, and the maxima at −1.
    c.minX = targetWidth;
    c.minY = targetHeight;
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x) {
            if (pixels[(static_cast<std::size_t>(y) * targetWidth + x) * 4] <= 128)
                continue;
            ++c.count;
            c.minX = x < c.minX ? x : c.minX;
            c.minY = y < c.minY ? y : c.minY;
            c.maxX = x > c.maxX ? x : c.maxX;
            c.maxY = y > c.maxY ? y : c.maxY;
        }
    return c;
}

bool GlTestContext::savePng(const std::string& path) {
    std::vector<std::uint8_t> pixels = readAll();
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;  // as the screen shows it: cleared to opaque black
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(targetWidth) * 4;
    // PNG wants the top row first: row 0 goes to row 1079, and row 1079 to row 0.
    for (int y = 0; y < targetHeight; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>((targetHeight - 1 - y) * row));
    return lodepng::encode(path, flipped, targetWidth, targetHeight) == 0;
}
