#pragma once
#include <memory>
#include <vector>

#include "combat/CombatField.h"
#include "combat/Projectile.h"

class Ship;
class Turret;

// What the round is doing: being built, waiting for every ship's orders, running, or
// closing after victory.
enum class CombatState { Setup = 0, AwaitingOrders = 1, Running = 2, Ending = 3 };

// The process-wide state of the combat round, shared by the ships, turrets, abilities,
// projectiles and the tutorial: the field, the state and timer of the round, and the units
// and projectiles in it (in creation order). The combat scene builds a fresh round into it
// at every set-up.
struct CombatRound {
    static CombatRound& shared();

    // The ability clock: the round timer at the current level's ability-clock rate.
    float abilityClock() const;
    // Appends a live projectile (a copy of `projectile`); it is dropped when the list is full.
    Projectile* addProjectile(const Projectile& projectile);
    // Empties the ship, turret and projectile lists.
    void clear();

    // The most projectiles alive at once; the list never grows beyond it, so a round never
    // allocates for its projectiles.
    static constexpr int maxProjectiles = 512;

    CombatField field;
    CombatState combatState = CombatState::Setup;
    float roundTimer = 0.0f;
    std::vector<std::unique_ptr<Ship>> ships;
    std::vector<std::unique_ptr<Turret>> turrets;
    std::vector<Projectile> projectiles;
};
