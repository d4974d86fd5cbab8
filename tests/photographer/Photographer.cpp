// Photographs screens of the game that a script cannot reach quickly by playing: a busy
// combat round, the shop and the victory screen. The scenes are the game's own, in a real GL
// context, put into those states the way play would (the round is played by the scripted
// player through the real input handlers). Writes combat.png, shop.png and victory.png at
// 1920 × 1080 into the folder given. Used by scripts/screenshots.sh; not a test.
#include "app/GameScenes.h"
#include "combat/AbilityChooser.h"
#include "combat/SceneCombat.h"
#include "combat/Turret.h"
#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "starmap/GameResults.h"
#include "starmap/GameRun.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneVictory.h"
#include "starmap/StarMap.h"
#include "starmap/StarMapPoint.h"
#include "starmap/StarMapRegistry.h"
#include "support/GlTestContext.h"
#include "support/ScriptedPlayer.h"
#include "support/TestEnvironment.h"
#include "ui/SceneRegistry.h"

#include <cstdio>
#include <string>

namespace {
const float frame = 1.0f / 60.0f;

// Runs a scene until its transition in has settled.
void settle(Scene& scene) {
    SceneRegistry::shared().activeScene = &scene;
    scene.startTransitionIn(0);
    for (int i = 0; i < 120 && scene.transitionState != Scene::None; ++i)
        scene.update(frame);
}

// How busy a moment of the round looks: projectiles, explosions and laser beams on screen.
int busyness() {
    const CombatRound& round = CombatRound::shared();
    int score = static_cast<int>(round.projectiles.size());
    for (const auto& ship : round.ships)
        score += (ship->hp > 0.0f ? 6 : 0) + (ship->cooldown > Ship::fireInterval - Ship::beamSeconds ? 3 : 0) +
                 (ship->thrustAlpha > 0 ? 2 : 0);
    for (const Projectile& p : round.projectiles)
        score += p.exploding ? 2 : 0;
    return score;
}

// A round on a middle level with mines and orbs on the two groups, played until a moment with
// beams, burns and projectiles in the air while most units still stand.
void photographCombat(GlTestContext& gl, SceneCombat& combat, const std::string& path) {
    GameRun& run = GameRun::shared();
    run.difficultyIndex = 4;
    run.lives = 6;
    run.roundsPlayed = 4;
    CombatRound::shared().combatState = CombatState::Setup;
    settle(combat);
    combat.update(frame);
    AbilityChooser::assignPair(combat.abilityCatalogue, {5, 21}, combat.groupAbilities);
    ScriptedPlayer player(7);
    int best = -1;
    for (int n = 0; n < 60 * 40; ++n) {
        combat.update(frame);
        player.play(combat);
        const CombatRound& round = CombatRound::shared();
        int standing = 0;
        for (const auto& turret : round.turrets)
            standing += turret->hp > 0.0f;
        if (round.combatState != CombatState::Running || standing < 6 || n < 60 * 8)
            continue;
        int score = busyness();
        if (score > best) {
            best = score;
            gl.clear();
            combat.draw();
            gl.savePng(path);
        }
    }
    std::printf("combat: busyness %d\n", best);
}

// The shop of a won shop point with one coin to spend, on a map part played.
void photographShop(GlTestContext& gl, SceneNavigation& navigation, const std::string& path) {
    GameRun& run = GameRun::shared();
    run.difficultyIndex = 3;
    run.currentMap = StarMapRegistry::shared().map(8);
    run.currentMap->placeRewards();
    run.lives = 7;
    run.coins = 1;
    run.roundsPlayed = 3;
    StarMapPoint* shop = nullptr;
    for (const auto& point : run.currentMap->points)
        if (point->content == PointContent::Shop)
            shop = point.get();
    navigation.resetForNewGame();
    run.refreshTopHud();
    settle(navigation);
    if (shop) {
        run.currentPoint = shop;
        shop->access = PointAccess::Unlocked;
        for (StarMapPoint* neighbour : shop->neighbours) {
            neighbour->discovered = true;
            if (neighbour->access == PointAccess::Hidden)
                neighbour->access = PointAccess::Reachable;
        }
        navigation.openShopPopup();
    }
    for (int i = 0; i < 20; ++i)
        navigation.update(frame);
    gl.clear();
    navigation.draw();
    gl.savePng(path);
    std::printf("shop: %s\n", shop ? "shown" : "no shop on the map");
}

void photographVictory(GlTestContext& gl, Scene& victory, const std::string& path) {
    GameRun& run = GameRun::shared();
    run.difficultyIndex = 5;
    run.roundsPlayed = 7;
    run.lives = 3;
    run.coins = 2;
    gameResults::showVictory();
    settle(victory);
    gl.clear();
    victory.draw();
    gl.savePng(path);
}
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    TemporaryHome home;
    GlTestContext gl;
    if (!gl.ready()) {
        std::fprintf(stderr, "needs a display with OpenGL 3.3\n");
        return 1;
    }
    openLog();
    RandomSource::shared().seed(5);
    {
        SceneRegistry& scenes = SceneRegistry::shared();
        StarMapRegistry::shared().build();
        scenes.set(SceneId::Navigation, std::make_unique<SceneNavigation>());
        scenes.set(SceneId::Victory, std::make_unique<SceneVictory>());
        scenes.set(SceneId::Combat, std::make_unique<SceneCombat>());
        photographCombat(gl, *scenes.get<SceneCombat>(SceneId::Combat), out + "/combat.png");
        photographShop(gl, *scenes.get<SceneNavigation>(SceneId::Navigation), out + "/shop.png");
        photographVictory(gl, *scenes.get(SceneId::Victory), out + "/victory.png");
        scenes.clear();
        gameScenes::releaseGraphics();
    }
    return 0;
}
