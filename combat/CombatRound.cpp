/*
 * Keeps the one shared round and caps its projectile list.
 */
#include "combat/CombatRound.h"

#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/ProcessWide.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"

CombatRound& CombatRound::shared() { return processWide<CombatRound>(); }

float CombatRound::abilityClock() const { return roundTimer * GameRun::shared().level().abilityClockRate; }

Projectile* CombatRound::addProjectile(const Projectile& projectile) {
    // Reserving the full capacity before the first append means push_back never reallocates, so
    // returned pointers survive later appends. Clearing the vector keeps the capacity for the next
    // round.
    if (projectiles.capacity() < static_cast<std::size_t>(maxProjectiles))
        projectiles.reserve(maxProjectiles);
    if (projectiles.size() >= static_cast<std::size_t>(maxProjectiles))
        return nullptr;
    projectiles.push_back(projectile);
    return &projectiles.back();
}

void CombatRound::clear() {
    projectiles.clear();
    ships.clear();
    turrets.clear();
}
