// Measures the space backdrop behind every scene against what this machine can do at best
// (bench/PlainReferences: a bare full-screen quad, and the four layers in one pass of a plain
// program), at 1280 × 720 and 1920 × 1080: the four layers as four blended sprites, the one
// pass the game draws while the backdrop moves with the pointer, the still backdrop kept from
// the frames before, and the drifting backdrop of a round (turning a little every frame) in
// one pass and as one turned copy of its kept composite. Each measured in turns, the median
// block kept. Not a test: run it by hand under a display, e.g. scripts/with-display.sh
// build/velmora_bench_backdrop, and with LP_NUM_THREADS=2 for a two-core machine without a
// graphics card.
#include "BenchContext.h"
#include "PlainReferences.h"
#include "platform/RandomSource.h"
#include "render/GraphicsResources.h"
#include "render/ImageRect.h"
#include "render/SpaceBackdrop.h"

#include <cstdio>
#include <vector>

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(1);
    {
        SpaceBackdrop backdrop;
        PlainReferences plain;
        const float frame = 1.0f / 60.0f;
        auto drawn = [&](SpaceBackdrop::DrawPath path, bool drifting) {
            return [&backdrop, path, drifting, frame] {
                backdrop.drawPath = path;
                if (drifting)
                    backdrop.update(frame, true, 0.0f, 0.0f);
                backdrop.draw(1.0f);
            };
        };
        backdrop.update(1.0f, true, 0.0f, 0.0f);  // eased into drifting
        const char* const names[] = {"bare quad (plain)",    "one pass, four textures (plain)",
                                     "four blended layers",  "one pass",
                                     "kept when still",      "drifting, one pass",
                                     "drifting, turned copy"};
        for (auto size : {std::pair<int, int>{1280, 720}, std::pair<int, int>{1920, 1080}}) {
            context.resize(size.first, size.second);
            std::vector<double> medians = context.medianMicrosInTurns(
                {[&] { plain.drawBareQuad(); }, [&] { plain.drawFourLayersInOnePass(); },
                 [&] { backdrop.drawLayers(1.0f); }, drawn(SpaceBackdrop::DrawPath::OnePass, false),
                 drawn(SpaceBackdrop::DrawPath::Kept, false), drawn(SpaceBackdrop::DrawPath::OnePass, true),
                 drawn(SpaceBackdrop::DrawPath::Kept, true)},
                7, 30);
            for (std::size_t i = 0; i < medians.size(); ++i)
                std::printf("%d x %d, %-32s %8.0f us, %.2f x the plain one pass, %.2f x the bare quad\n", size.first,
                            size.second, names[i], medians[i], medians[i] / medians[1], medians[i] / medians[0]);
        }
    }
    GraphicsResources::shared().deleteAll();
    return 0;
}
