// Measures the space backdrop behind every scene against an empty frame and against one bare
// full-screen textured quad (the least a backdrop can cost), at 1280 × 720 and 1920 × 1080:
// the four layers as four blended sprites, the one pass the game draws while the backdrop
// moves, and the still backdrop kept from the frame before. Not a test: run
// it by hand under a display, e.g. scripts/with-display.sh build/velmora_bench_backdrop, and
// with LP_NUM_THREADS=2 for a two-core machine without a graphics card.
#include "BenchContext.h"
#include "platform/RandomSource.h"
#include "render/GraphicsResources.h"
#include "render/ImageRect.h"
#include "render/SpaceBackdrop.h"

#include <cstdio>

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(1);
    {
        SpaceBackdrop backdrop;
        ImageRect quad("Background Stars 1.png", 1920, 1080, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
        const int frames = 60;
        for (auto size : {std::pair<int, int>{1280, 720}, std::pair<int, int>{1920, 1080}}) {
            context.resize(size.first, size.second);
            double empty = context.microsPerFrame([] {}, frames);
            double bare = context.microsPerFrame([&] { quad.draw(0, 0, 1.0f); }, frames);
            double layered = context.microsPerFrame([&] { backdrop.drawLayers(1.0f); }, frames);
            backdrop.drawPath = SpaceBackdrop::DrawPath::OnePass;
            double onePass = context.microsPerFrame([&] { backdrop.draw(1.0f); }, frames);
            backdrop.drawPath = SpaceBackdrop::DrawPath::Kept;
            double kept = context.microsPerFrame([&] { backdrop.draw(1.0f); }, frames);
            std::printf("%d x %d: empty %.0f us, bare quad %.0f us, four layers %.0f us, one pass %.0f us, "
                        "kept when still %.0f us\n",
                        size.first, size.second, empty, bare, layered, onePass, kept);
            std::printf("%d x %d: four layers/empty = %.2f, one pass/empty = %.2f, one pass/bare quad = %.2f, "
                        "four layers/one pass = %.2f, kept/bare quad = %.2f\n",
                        size.first, size.second, layered / empty, onePass / empty, onePass / bare, layered / onePass,
                        kept / bare);
        }
    }
    GraphicsResources::shared().deleteAll();
    return 0;
}
