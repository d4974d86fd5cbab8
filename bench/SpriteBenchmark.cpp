// Measures the cost of drawing rectangle sprites: N sprites per frame (N = 100, 1000, 5000)
// against an empty frame, in a hidden window with the game's own GL set-up, through the sprite
// batch and each on its own as before it. Prints microseconds per frame and the ratio to the
// empty frame. Not a test: run it by hand under
// a display, e.g. scripts/with-display.sh build/velmora_bench_sprites.
#include "app/Window.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "render/GraphicsResources.h"
#include "render/ImageRect.h"
#include "render/SpriteBatch.h"

#include <GLFW/glfw3.h>
#include <cstdio>
#include <cstdlib>
#include <glad/gl.h>
#include <lodepng.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const int framesPerCase = 200;

// A 64 × 64 soft disc written to a temporary data folder, so the benchmark needs no game data.
std::string writeSpriteData() {
    char pattern[] = "/tmp/velmora-bench-XXXXXX";
    std::string folder = std::string(mkdtemp(pattern)) + "/";
    mkdir((folder + "Data").c_str(), 0755);
    mkdir((folder + "Data/Images").c_str(), 0755);
    std::vector<unsigned char> pixels(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = x - 31.5f, dy = y - 31.5f;
            unsigned char alpha = dx * dx + dy * dy < 32 * 32 ? 255 : 0;
            unsigned char* p = &pixels[(y * 64 + x) * 4];
            p[0] = 200;
            p[1] = 220;
            p[2] = 255;
            p[3] = alpha;
        }
    lodepng::encode(folder + "Data/Images/Bench Sprite.png", pixels, 64, 64);
    setProgramFolderForTesting(folder);
    return folder;
}

double microsPerFrame(ImageRect& sprite, int spriteCount) {
    std::int64_t start = clockMicros();
    for (int frame = 0; frame < framesPerCase; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < spriteCount; ++i) {
            float x = -1.7f + 3.4f * static_cast<float>(i % 97) / 97.0f;
            float y = -0.95f + 1.9f * static_cast<float>((i / 97) % 53) / 53.0f;
            sprite.draw(x, y, 0.01f * static_cast<float>(i), 0.8f);
        }
        SpriteBatch::shared().flush();
        glFinish();
    }
    return static_cast<double>(clockMicros() - start) / framesPerCase;
}
}

// With "--frames F --sprites N [--textures 2]": draws N sprites a frame for F frames and
// nothing else, for counting instructions under callgrind (the main thread's total divided
// by F × N, less a run with N = 0, is the cost of one sprite). Two textures alternate from
// sprite to sprite when asked, as a frame of several pictures does.
int countingRun(ImageRect& sprite, ImageRect& other, int frames, int sprites, bool twoTextures) {
    for (int frame = 0; frame < frames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < sprites; ++i) {
            ImageRect& drawn = twoTextures && i % 2 ? other : sprite;
            drawn.draw(-1.7f + 3.4f * static_cast<float>(i % 97) / 97.0f, 0.0f, 0.01f * static_cast<float>(i), 0.8f);
        }
        SpriteBatch::shared().flush();
        glFinish();
    }
    return 0;
}

int main(int argc, char** argv) {
    if (glfwInit() != GLFW_TRUE) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window::hintContext();
    GLFWwindow* window = glfwCreateWindow(1280, 720, "sprite benchmark", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    glfwMakeContextCurrent(window);
    gladLoadGL(glfwGetProcAddress);
    glViewport(0, 0, 1280, 720);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::string folder = writeSpriteData();
    ImageRect sprite("Bench Sprite.png", 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    if (argc >= 5 && std::string(argv[1]) == "--frames") {
        lodepng::encode(folder + "Data/Images/Bench Sprite 2.png", std::vector<unsigned char>(64 * 64 * 4, 200), 64,
                        64);
        ImageRect other("Bench Sprite 2.png", 0, 0, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
        bool twoTextures = argc >= 7 && std::string(argv[5]) == "--textures" && std::atoi(argv[6]) == 2;
        countingRun(sprite, other, std::atoi(argv[2]), std::atoi(argv[4]), twoTextures);
        GraphicsResources::shared().deleteAll();
        std::remove((folder + "Data/Images/Bench Sprite 2.png").c_str());
        std::remove((folder + "Data/Images/Bench Sprite.png").c_str());
        rmdir((folder + "Data/Images").c_str());
        rmdir((folder + "Data").c_str());
        rmdir(folder.c_str());
        return 0;
    }
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    microsPerFrame(sprite, 100);  // warm-up
    double empty = microsPerFrame(sprite, 0);
    std::printf("%8s %14s %10s %20s %10s\n", "sprites", "us per frame", "ratio", "unbatched us/frame", "ratio");
    std::printf("%8d %14.1f %10.2f\n", 0, empty, 1.0);
    for (int count : {100, 1000, 5000}) {
        const double batched = microsPerFrame(sprite, count);
        SpriteBatch::shared().mode = SpriteBatch::Mode::Unbatched;
        const double unbatched = microsPerFrame(sprite, count);
        SpriteBatch::shared().mode = SpriteBatch::Mode::Batched;
        std::printf("%8d %14.1f %10.2f %20.1f %10.2f\n", count, batched, batched / empty, unbatched, unbatched / empty);
    }
    GraphicsResources::shared().deleteAll();
    glfwDestroyWindow(window);
    glfwTerminate();
    std::string remove = folder + "Data/Images/Bench Sprite.png";
    std::remove(remove.c_str());
    rmdir((folder + "Data/Images").c_str());
    rmdir((folder + "Data").c_str());
    rmdir(folder.c_str());
    return 0;
}
