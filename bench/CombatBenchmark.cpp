// The busiest combat round the game can make, against the backdrop alone: both turret groups
// carry projectile-heavy abilities on the hardest level, every unit is kept at full hit points
// so that all six ships keep firing and the bolts keep exploding on them, and each frame is a
// whole frame of the game (the round's update and the field's draw). The two are measured in
// turns and the median block of each is kept. Prints microseconds per frame for both and last
// the line "busiest/backdrop = R". Not a test: run it by hand under a display
// (scripts/with-display.sh build/velmora_bench_combat), also with LP_NUM_THREADS=2.
#include "BenchContext.h"
#include "BusiestRound.h"
#include "combat/CombatPictures.h"
#include "combat/SceneCombat.h"
#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "render/SpaceBackdrop.h"
#include "ui/SceneRegistry.h"

#include <cstdio>

namespace {
const float frame = 1.0f / 60.0f;
const int warmUpFrames = 600;             // until the abilities have filled the field
const int blocks = 11, blockFrames = 60;  // each measured in turns, the median block kept

}

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(2);
    {
        auto combat = std::make_unique<SceneCombat>();
        busiestRound::prepare(*combat);
        CombatRound& round = CombatRound::shared();
        auto busiestFrame = [&] {
            combat->update(frame);
            busiestRound::keepEveryoneStanding();
            combat->draw();
        };
        for (int i = 0; i < warmUpFrames; ++i)
            busiestFrame();
        std::printf("projectiles in the air: %zu\n", round.projectiles.size());
        // The backdrop as a round shows it: drifting, so turning a little every frame.
        SpaceBackdrop& space = *Scene::backdrop();
        auto backdropFrame = [&] {
            space.update(frame, true, 0.0f, 0.0f);
            space.draw(1.0f);
        };
        std::vector<double> medians = context.medianMicrosInTurns({backdropFrame, busiestFrame}, blocks, blockFrames);
        double backdrop = medians[0], busiest = medians[1];
        std::printf("projectiles in the air: %zu\n", round.projectiles.size());
        std::printf("backdrop alone: %.0f us per frame\n", backdrop);
        std::printf("busiest frame: %.0f us per frame\n", busiest);
        std::printf("busiest/backdrop = %.2f\n", busiest / backdrop);
        SceneRegistry::shared().activeScene = nullptr;
        combat.reset();
        CombatPictures::release();
        deleteFonts();
    }
    GraphicsResources::shared().deleteAll();
    return 0;
}
