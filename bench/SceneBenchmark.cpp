// The cost of a frame of three screens of the game, each against an empty frame and against
// one bare full-screen textured quad drawn in the same run (the least a backdrop can cost):
// the settled main menu with the pointer at rest, the star map of a game under way, and the
// busiest combat round. Each frame is the scene's update and its draw. Not a test: run it by
// hand under a display (scripts/with-display.sh build/velmora_bench_scenes), also with
// LP_NUM_THREADS=2 for a two-core machine without a graphics card. The ratios come last.
#include "BenchContext.h"
#include "BusiestRound.h"
#include "app/GameScenes.h"
#include "combat/SceneCombat.h"
#include "menus/SceneMainMenu.h"
#include "platform/RandomSource.h"
#include "render/ImageRect.h"
#include "render/SpaceBackdrop.h"
#include "starmap/GameRun.h"
#include "starmap/SceneNavigation.h"
#include "starmap/StarMap.h"
#include "starmap/StarMapRegistry.h"
#include "ui/SceneRegistry.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
const float frame = 1.0f / 60.0f;
const int frames = 120;

struct Result {
    std::string name;
    double micros;
};

// The scene active and settled, as the main loop leaves it once its transition is over.
void settle(Scene& scene) {
    SceneRegistry::shared().activeScene = &scene;
    scene.startTransitionIn(0);
    for (int i = 0; i < 200 && scene.transitionState != Scene::None; ++i)
        scene.update(frame);
}

double measureScene(BenchContext& context, Scene& scene, bool combatRound) {
    auto oneFrame = [&] {
        scene.update(frame);
        if (combatRound)
            busiestRound::keepEveryoneStanding();
        scene.draw();
    };
    for (int i = 0; i < (combatRound ? 600 : 30); ++i)
        oneFrame();
    return context.microsPerFrame(oneFrame, frames);
}
}

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(4);
    std::vector<Result> results;
    {
        SceneRegistry& scenes = SceneRegistry::shared();
        StarMapRegistry::shared().build();
        scenes.set(SceneId::MainMenu, std::make_unique<SceneMainMenu>());
        scenes.set(SceneId::Navigation, std::make_unique<SceneNavigation>());
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        ImageRect quad("Background Stars 1.png", 1920, 1080, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
        const int sizes[2][2] = {{1280, 720}, {1920, 1080}};
        for (const auto& size : sizes) {
            context.resize(size[0], size[1]);
            std::string at = " at " + std::to_string(size[0]) + " x " + std::to_string(size[1]);
            double empty = context.microsPerFrame([] {}, frames);
            double bare = context.microsPerFrame([&] { quad.draw(0, 0, 1.0f); }, frames);
            results.push_back({"empty frame" + at, empty});
            results.push_back({"bare full-screen quad" + at, bare});

            Scene& menu = *scenes.get(SceneId::MainMenu);
            settle(menu);
            SpaceBackdrop& backdrop = *Scene::backdrop();
            backdrop.drawPath = SpaceBackdrop::DrawPath::FourLayers;
            results.push_back({"main menu, four blended layers" + at, measureScene(context, menu, false)});
            backdrop.drawPath = SpaceBackdrop::DrawPath::OnePass;
            results.push_back({"main menu, one pass" + at, measureScene(context, menu, false)});
            backdrop.drawPath = SpaceBackdrop::DrawPath::Kept;
            results.push_back({"settled main menu" + at, measureScene(context, menu, false)});

            GameRun& run = GameRun::shared();
            run.currentMap = StarMapRegistry::shared().map(8);
            run.currentMap->placeRewards();
            auto& navigation = *static_cast<SceneNavigation*>(scenes.get(SceneId::Navigation));
            navigation.resetForNewGame();
            settle(navigation);
            results.push_back({"star map" + at, measureScene(context, navigation, false)});

            auto& combat = *static_cast<SceneCombat*>(scenes.get(SceneId::Combat));
            busiestRound::prepare(combat);
            results.push_back({"busiest combat frame" + at, measureScene(context, combat, true)});

            for (const Result& r : results)
                if (r.name.find(at) != std::string::npos)
                    std::printf("%-46s %9.0f us per frame\n", r.name.c_str(), r.micros);
            for (std::size_t i = results.size() - 5; i < results.size(); ++i)
                std::printf("%s: %.2f times an empty frame, %.2f times a bare full-screen quad\n",
                            results[i].name.c_str(), results[i].micros / empty, results[i].micros / bare);
        }
        scenes.activeScene = nullptr;
        scenes.clear();
    }
    gameScenes::releaseGraphics();
    return 0;
}
