// The cost of a frame of three screens of the game, each against what this machine can do at
// best, drawn in the same run: the limit for the four-layer backdrop (the four layers turned
// and laid over each other in one pass of a plain program) and a bare full-screen textured
// quad (bench/PlainReferences). The screens: the settled main menu with the pointer at rest,
// the star map of a game under way, and the busiest combat round; each frame is the scene's
// update and its draw, every frame finished before the clock is read. Each screen is measured
// in turns with the two references, and the median block of each kept.
//
// Not a test: run it by hand under a display (scripts/bench-frames.sh runs it beside the
// peer benchmark, with LP_NUM_THREADS=2 for a two-core machine without a graphics card and
// with all cores). The ratios come last.
#include "BenchContext.h"
#include "BusiestRound.h"
#include "PlainReferences.h"
#include "app/GameScenes.h"
#include "combat/SceneCombat.h"
#include "menus/SceneMainMenu.h"
#include "platform/RandomSource.h"
#include "starmap/GameRun.h"
#include "starmap/SceneNavigation.h"
#include "starmap/StarMap.h"
#include "starmap/StarMapRegistry.h"
#include "ui/SceneRegistry.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
const float frame = 1.0f / 60.0f;
const int blocks = 7, blockFrames = 30;

// The scene active and settled, as the main loop leaves it once its transition is over.
void settle(Scene& scene) {
    SceneRegistry::shared().activeScene = &scene;
    scene.startTransitionIn(0);
    for (int i = 0; i < 200 && scene.transitionState != Scene::None; ++i)
        scene.update(frame);
}

struct Screen {
    std::string name;
    double micros, limit, bare;
};

// The scene's frames after `warmUp` unmeasured ones, in turns with the two references.
Screen measure(BenchContext& context, PlainReferences& plain, const std::string& name, Scene& scene, bool busiest,
               int warmUp) {
    auto oneFrame = [&] {
        scene.update(frame);
        if (busiest)
            busiestRound::keepEveryoneStanding();
        scene.draw();
    };
    for (int i = 0; i < warmUp; ++i)
        oneFrame();
    std::vector<double> medians = context.medianMicrosInTurns(
        {oneFrame, [&] { plain.drawFourLayersInOnePass(); }, [&] { plain.drawBareQuad(); }}, blocks, blockFrames);
    return Screen{name, medians[0], medians[1], medians[2]};
}
}

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(4);
    std::vector<Screen> screens;
    {
        SceneRegistry& scenes = SceneRegistry::shared();
        StarMapRegistry::shared().build();
        scenes.set(SceneId::MainMenu, std::make_unique<SceneMainMenu>());
        scenes.set(SceneId::Navigation, std::make_unique<SceneNavigation>());
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        PlainReferences plain;
        for (const auto& size : {std::pair<int, int>{1280, 720}, std::pair<int, int>{1920, 1080}}) {
            context.resize(size.first, size.second);
            const std::string at = " at " + std::to_string(size.first) + " x " + std::to_string(size.second);
            const double empty = context.microsPerFrame([] {}, 120);
            std::printf("empty frame%s: %.0f us\n", at.c_str(), empty);

            Scene& menu = *scenes.get(SceneId::MainMenu);
            settle(menu);
            screens.push_back(measure(context, plain, "settled main menu" + at, menu, false, 30));

            GameRun& run = GameRun::shared();
            run.currentMap = StarMapRegistry::shared().map(8);
            run.currentMap->placeRewards();
            auto& navigation = *scenes.get<SceneNavigation>(SceneId::Navigation);
            navigation.resetForNewGame();
            settle(navigation);
            screens.push_back(measure(context, plain, "star map" + at, navigation, false, 30));

            auto& combat = *scenes.get<SceneCombat>(SceneId::Combat);
            busiestRound::prepare(combat);
            screens.push_back(measure(context, plain, "busiest round" + at, combat, true, 600));
        }
        scenes.activeScene = nullptr;
        scenes.clear();
    }
    gameScenes::releaseGraphics();
    std::printf("%-36s %10s %12s %12s\n", "us per frame", "screen", "limit", "bare quad");
    for (const Screen& s : screens)
        std::printf("%-36s %10.0f %12.0f %12.0f\n", s.name.c_str(), s.micros, s.limit, s.bare);
    for (const Screen& s : screens)
        std::printf("%s: %.2f x the one-pass four-texture backdrop, %.2f x the bare quad\n", s.name.c_str(),
                    s.micros / s.limit, s.micros / s.bare);
    return 0;
}
