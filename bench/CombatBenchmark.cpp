// The busiest combat round the game can make (bench/BusiestRound), three ways:
//
// - What a frame asks of the driver: draws, texture binds, program binds and uniform calls,
//   with the sprite batch and with every picture drawn on its own as before it, and how many
//   pictures a frame draws.
// - With --callgrind-frames N: N frames of the round's drawing alone and N of its backdrop
//   alone, each bracketed for valgrind --tool=callgrind --separate-threads=yes
//   --collect-atstart=no (scripts/bench-sprites.sh runs it), so that the main thread's
//   instructions per picture are (round - backdrop) / (N x pictures). The OpenGL calls run on
//   the render thread, as in the game's main loop.
// - The crowd: the round with more ships, turrets and projectiles than the game ever puts in
//   it (the factor times the busiest round's), and the frame time as it grows with them.
//
// Each frame is a whole frame of the game (the round's update and the scene's draw), finished
// before the clock is read. Not a test: run it by hand under a display
// (scripts/with-display.sh build/velmora_bench_combat), also with LP_NUM_THREADS=2.
#include "BenchContext.h"
#include "BusiestRound.h"
#include "GlCallCounter.h"
#include "app/GlRenderThread.h"
#include "combat/CombatPictures.h"
#include "combat/SceneCombat.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/RandomSource.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "render/SpaceBackdrop.h"
#include "render/SpriteBatch.h"
#include "ui/PointerState.h"
#include "ui/SceneRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glad/gl.h>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {
const float frame = 1.0f / 60.0f;
const int warmUpFrames = 600;  // until the abilities have filled the field
const int blocks = 7, blockFrames = 30;
const int crowdFactors[] = {1, 2, 4, 8};

glCallCounter::Counts countsOfOneFrame(const std::function<void()>& drawFrame) {
    glCallCounter::reset();
    drawFrame();
    SpriteBatch::shared().flush();
    return glCallCounter::counts();
}

void printCounts(const char* what, const glCallCounter::Counts& n) {
    std::printf("%-34s %6ld draws %6ld texture binds %6ld program binds %6ld uniform calls\n", what, n.draws,
                n.textureBinds, n.programBinds, n.uniformCalls);
}

// N frames of fn, the collection of callgrind switched on around them and dumped as `name`.
void bracketed(const char* name, int frames, const std::function<void()>& fn) {
    glFinish();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; ++i) {
        fn();
        SpriteBatch::shared().flush();
        glFinish();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

// Copies of the projectiles in the air, a little apart from them, until there are `count`
// (the round holds at most CombatRound::maxProjectiles).
void topUpProjectiles(std::size_t count) {
    std::vector<Projectile>& flying = CombatRound::shared().projectiles;
    const std::size_t live = flying.size();
    for (std::size_t i = 0; live > 0 && flying.size() < count && flying.size() < CombatRound::maxProjectiles; ++i) {
        Projectile copy = flying[i % live];
        copy.position = copy.position + Vec2{0.02f * static_cast<float>(i % 7), -0.02f * static_cast<float>(i % 5)};
        flying.push_back(copy);
    }
}

// More of the round's units: extra ships beside the six, ordered into the attack circle as
// they are, and extra turrets on the station's rim between the eight.
void addCrowd(int factor) {
    CombatRound& round = CombatRound::shared();
    const std::size_t ships = round.ships.size(), turrets = round.turrets.size();
    for (int copy = 1; copy < factor; ++copy) {
        for (std::size_t i = 0; i < ships; ++i) {
            const Ship& model = *round.ships[i];
            Vec2 at = model.position + Vec2{0.05f * static_cast<float>(copy), 0.03f * static_cast<float>(copy)};
            int place = static_cast<int>(round.ships.size());
            round.ships.push_back(std::make_unique<Ship>(at, "Ship Group " + std::to_string(model.group) + ".png",
                                                         model.group, model.index, place));
            round.ships.back()->attackTarget = model.attackTarget;
            round.ships.back()->moveTo(at);
        }
        for (std::size_t i = 0; i < turrets; ++i) {
            const Turret& model = *round.turrets[i];
            const Vec2 fromCentre = model.position - round.field.stationCentre;
            const float a = std::atan2(fromCentre.y, fromCentre.x) + 0.1f * static_cast<float>(copy);
            Vec2 at = round.field.stationCentre + fromAngle(a) * Turret::rimDistance;
            round.turrets.push_back(std::make_unique<Turret>(
                at, Vec2{0, 0}, "Turret Group " + std::to_string(model.group) + ".png", model.group, a, model.index));
        }
    }
}
}

int main(int argc, char** argv) {
    const int callgrindFrames = argc >= 3 && std::string(argv[1]) == "--callgrind-frames" ? std::atoi(argv[2]) : 0;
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
        auto update = [&] {
            combat->update(frame);
            busiestRound::keepEveryoneStanding();
        };
        auto busiestFrame = [&] {
            update();
            combat->draw();
        };
        for (int i = 0; i < warmUpFrames; ++i)
            busiestFrame();
        glCallCounter::install();
        SpriteBatch& batch = SpriteBatch::shared();
        batch.mode = SpriteBatch::Mode::Unbatched;
        const glCallCounter::Counts unbatched = countsOfOneFrame([&] { combat->draw(); });
        batch.mode = SpriteBatch::Mode::Batched;
        const glCallCounter::Counts batched = countsOfOneFrame([&] { combat->draw(); });
        const long pictures = unbatched.draws - 1;  // one draw each, less the backdrop's
        std::printf("projectiles in the air: %zu, pictures drawn a frame: %ld\n", round.projectiles.size(), pictures);
        printCounts("a frame, each picture on its own:", unbatched);
        printCounts("a frame, batched:", batched);

        SpaceBackdrop& space = *Scene::backdrop();
        if (callgrindFrames > 0 && !GlRenderThread::shared().start(context.window())) {
            std::fprintf(stderr, "the render thread did not start\n");
            return 1;
        }
        if (callgrindFrames > 0) {
            // The round held still, so that every bracket draws the same pictures, over the
            // backdrop drifting as it does in a round: turned a frame's worth before each frame,
            // from the same angles in every bracket, after two frames that settle its kept
            // composite outside the bracket.
            float angles[SpaceBackdrop::layerCount];
            std::copy(space.angle, space.angle + SpaceBackdrop::layerCount, angles);
            auto drifting = [&](const std::function<void()>& draw) {
                std::copy(angles, angles + SpaceBackdrop::layerCount, space.angle);
                std::function<void()> frameOf = [&space, draw] {
                    space.update(frame, true, PointerState::shared().x, PointerState::shared().y);
                    draw();
                };
                for (int i = 0; i < 2; ++i) {
                    frameOf();
                    SpriteBatch::shared().flush();
                }
                return frameOf;
            };
            bracketed("round", callgrindFrames, drifting([&] { combat->draw(); }));
            batch.mode = SpriteBatch::Mode::Unbatched;
            bracketed("round-unbatched", callgrindFrames, drifting([&] { combat->draw(); }));
            batch.mode = SpriteBatch::Mode::Batched;
            bracketed("backdrop", callgrindFrames, drifting([&] { space.draw(1.0f); }));
            std::printf("pictures per frame: %ld\n", pictures);
            GlRenderThread::shared().stop();
        } else {
            std::printf("%8s %8s %8s %12s %16s\n", "factor", "ships", "turrets", "projectiles", "us per frame");
            const std::size_t busiestProjectiles = round.projectiles.size();
            for (int factor : crowdFactors) {
                addCrowd(factor / static_cast<int>(round.ships.size() / 6));
                auto crowdedFrame = [&] {
                    topUpProjectiles(busiestProjectiles * static_cast<std::size_t>(factor));
                    busiestFrame();
                };
                for (int i = 0; i < 300; ++i)
                    crowdedFrame();
                const double micros = context.medianMicrosInTurns({crowdedFrame}, blocks, blockFrames)[0];
                std::printf("%8d %8zu %8zu %12zu %16.0f\n", factor, round.ships.size(), round.turrets.size(),
                            round.projectiles.size(), micros);
            }
        }
        SceneRegistry::shared().activeScene = nullptr;
        combat.reset();
        CombatPictures::release();
        deleteFonts();
    }
    GraphicsResources::shared().deleteAll();
    return 0;
}
