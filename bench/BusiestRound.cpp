/*
 * Forces the shared combat round into a heavy, repeatable load. prepare runs once and steps the
 * scene through its transition before it hands out abilities and orders; keepEveryoneStanding is
 * then called each frame to undo damage.
 */
#include "BusiestRound.h"

#include "combat/AbilityChooser.h"
#include "combat/SceneCombat.h"
#include "combat/Turret.h"
#include "starmap/GameRun.h"
#include "ui/SceneRegistry.h"

namespace {
const float frame = 1.0f / 60.0f;
}

namespace busiestRound {
void prepare(SceneCombat& combat) {
    GameRun::shared().difficultyIndex = 10;
    CombatRound& round = CombatRound::shared();
    round.combatState = CombatState::Setup;
    SceneRegistry::shared().activeScene = &combat;
    combat.startTransitionIn(0);
    // Stops after 200 steps, about 3.3 seconds of game time, even if the transition has not ended.
    for (int i = 0; i < 200 && combat.transitionState != Scene::None; ++i)
        combat.update(frame);
    combat.update(frame);
    AbilityChooser::assignPair(combat.abilityCatalogue, {13, 20}, combat.groupAbilities);
    for (auto& ship : round.ships) {
        ship->attackTarget = round.turrets[ship->group == 1 ? 1 : 5].get();
        // Keeps 55% of the ship's offset from the station, so it heads straight inwards.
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
