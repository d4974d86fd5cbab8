#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GLFWwindow;

// A real OpenGL 3.3 core context in a hidden window, the kind the game makes, with a
// 1920 × 1080 target: a test draws at reference resolution and reads the pixels back. Needs a
// display (the test command starts Xvfb).
class GlTestContext {
public:
    // Offscreen: a framebuffer of its own, the same for every driver and window system.
    // Window: the window's own framebuffer, as the game draws: a software driver takes other
    // paths for it (a rectangle's two triangles drawn as one, no clipping at the edges), and
    // flips it upside down against an offscreen one, which moves a sampled texel's filtering
    // weights now and then by a step.
    enum class Target { Offscreen, Window };

    explicit GlTestContext(Target target = Target::Offscreen);
    ~GlTestContext();
    bool ready() const { return window != nullptr; }
    GLFWwindow* glfwWindow() const { return window; }
    // Gives a Window target width x height pixels (the viewport follows). The pixel reads
    // stay those of a 1920 x 1080 target: for the benchmarks, which read none.
    void resize(int width, int height);

    // Clears the target to transparent black.
    void clear();
    // RGBA of the pixel at reference position (x, y): origin at the centre, y up.
    std::uint32_t pixelAt(int referenceX, int referenceY);
    // Bounding box (in framebuffer pixels, y up) and count of pixels whose red channel is above 128.
    struct Coverage {
        int count = 0, minX = 0, minY = 0, maxX = -1, maxY = -1;
    };
    Coverage redCoverage();
    // Writes the target, opaque, to a PNG file (top row first), for looking at what a test drew.
    bool savePng(const std::string& path);

    // Every pixel of the target, RGBA, bottom row first.
    std::vector<std::uint8_t> readAll();
    // The largest difference of a colour channel between two read-backs of the target.
    static int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

private:
    GLFWwindow* window = nullptr;
    unsigned int framebuffer = 0, colorBuffer = 0;  // of an Offscreen target
};
