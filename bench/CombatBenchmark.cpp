// The busiest combat round the game can make, against the backdrop alone: both turret groups
// carry projectile-heavy abilities on the hardest level, every unit is kept at full hit points
// so that all six ships keep firing and the bolts keep exploding on them, and each frame is a
// whole frame of the game (the round's update and the field's draw). Prints microseconds per
// frame for both and last the line "busiest/backdrop = R". Not a test: run it by hand under a
// display (scripts/with-display.sh build/velmora_bench_combat), also with LP_NUM_THREADS=2.
#include "BenchContext.h"
#include "combat/AbilityChooser.h"
#include "combat/CombatPictures.h"
#include "combat/SceneCombat.h"
#include "combat/Turret.h"
#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "render/BitmapFont.h"
#include "render/GraphicsResources.h"
#include "render/SpaceBackdrop.h"
#include "starmap/GameRun.h"
#include "ui/SceneRegistry.h"

#include <cstdio>

namespace {
const float frame = 1.0f / 60.0f;
const int warmUpFrames = 600;  // until the abilities have filled the field
const int measuredFrames = 600;

// Every ship ordered into the attack circle onto a turret of its own group.
void orderEveryShip() {
    CombatRound& round = CombatRound::shared();
    for (auto& ship : round.ships) {
        ship->attackTarget = round.turrets[ship->group == 1 ? 1 : 5].get();
        ship->moveTo(round.field.stationCentre + (ship->position - round.field.stationCentre) * 0.55f);
    }
}

void keepEveryoneStanding() {
    for (auto& ship : CombatRound::shared().ships)
        ship->hp = Unit::maxHp;
    for (auto& turret : CombatRound::shared().turrets)
        turret->hp = Unit::maxHp;
}
}

int main() {
    BenchContext context;
    if (!context.ready()) {
        std::fprintf(stderr, "no OpenGL 3.3 context\n");
        return 1;
    }
    RandomSource::shared().seed(2);
    GameRun::shared().difficultyIndex = 10;
    {
        auto combat = std::make_unique<SceneCombat>();
        SceneRegistry::shared().activeScene = combat.get();
        CombatRound& round = CombatRound::shared();
        round.combatState = CombatState::Setup;
        combat->update(frame);
        AbilityChooser::assignPair(combat->abilityCatalogue, {13, 20}, combat->groupAbilities);
        orderEveryShip();
        auto busiestFrame = [&] {
            combat->update(frame);
            keepEveryoneStanding();
            combat->draw();
        };
        for (int i = 0; i < warmUpFrames; ++i)
            busiestFrame();
        std::printf("projectiles in the air: %zu\n", round.projectiles.size());
        double backdrop = context.microsPerFrame([&] { Scene::backdrop()->draw(1.0f); }, measuredFrames);
        double busiest = context.microsPerFrame(busiestFrame, measuredFrames);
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
