/*
 * Runs and draws the station's gun turrets. While a turret lives, each update picks a ship and
 * then fires at it, so a new choice clears aimed before the shot is considered. The ability check
 * compares hit points with those at the end of the previous update and so sees damage dealt in
 * between. Two shared orb pictures serve as templates for the projectiles, which are handed to
 * CombatRound. Ship lasers come in through takeDamage, whose result tells the ship how to show its
 * beam.
 */
#include "combat/Turret.h"

#include "combat/Ability.h"
#include "combat/AbilityRules.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialState.h"

#include <algorithm>
#include <cmath>

namespace {
using coords::pi;
const float turretExplosionPx = 84.0f;
const float shieldForward = 0.011111111f;
const Color labelColour{0.2f, 0.2f, 0.2f, 1.0f};
const int labelBoxWidth = 14;
const float orbDamage = 4.0f;  // times the level's turret damage scale
}

Turret::Turret(Vec2 startPosition, Vec2 labelAnchorPx, const std::string& texture, int turretGroup,
               float placementAngle, int turretIndex)
    : Unit(startPosition, texture, turretGroup, turretIndex, turretRadius, turretExplosionPx),
      orderLabel(26, "", 0, static_cast<float>(static_cast<int>(labelAnchorPx.y + 12)), labelColour) {
    angle = placementAngle;
    // The base keeps this angle for good, while angle itself changes as the gun turns.
    baseAngle = angle + pi;
    destroyedBase = RandomSource::shared().next() % 3;
    orderLabel.centred = true;
    orderLabel.boxLeft = static_cast<int>(labelAnchorPx.x - 7);
    orderLabel.boxWidth = labelBoxWidth;
    orderLabel.setText("");
    CombatPictures& pictures = CombatPictures::shared();
    // The templates are shared, so each new turret writes the same level-dependent values again.
    // The level has to be set before turrets are built.
    pictures.orb.damage = pictures.orbWithTail.damage = GameRun::shared().level().turretDamageScale * orbDamage;
}

Unit* Turret::target() const { return targetShip; }

bool Turret::anyShipInsideCircle() {
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships)
        if (ship->hp > 0.0f && ship->centreDistance() < CombatField::attackRadius)
            return true;
    return false;
}

bool Turret::abilityActiveOfKind(AbilityKind kind) const {
    return ability && ability->kind == kind && abilityRules::isActive(*ability, *this);
}

void Turret::update(float dtGame, float dtVisual) {
    // An exploding turret still gets its flash and glow updates; one that has finished exploding
    // gets only updateUnit.
    if (deathPhase < Exploded) {
        updateHitFlash(dtVisual);
        updateMuzzleGlow(dtGame);
        if (hp > 0.0f) {
            chooseTarget(dtGame);
            fireStep(dtGame);
        }
        // Testing the previous value lets the check run once more in the update after a killing
        // hit, when hp is already 0.
        if (previousHp > 0.0f && ability) {
            abilityRules::checkActivation(*ability, *this, previousHp, hp);
            abilityActive = abilityRules::isActive(*ability, *this);
        }
    }
    updateUnit(dtGame, false);
    previousHp = hp;
}

// A flash fades to red and back to white over half a second.
void Turret::updateHitFlash(float dtVisual) {
    if (hitFlash > 0.0f)
        hitFlash = std::max(0.0f, hitFlash - dtVisual);
    // The fold makes a triangle: hitFlash 0.5 gives f = 0 (white), 0.25 gives 1 (red), 0.125 gives
    // 0.5 on the way back to white.
    float f = 4.0f * hitFlash;
    if (f > 1.0f)
        f = 2.0f - f;
    sprite.color = Color{1.0f, 1.0f - f, 1.0f - f, 1.0f};
}

void Turret::updateMuzzleGlow(float dtGame) {
    if (CombatPictures::shared().muzzleGlow.texture == 0)
        return;
    if (chargeTime > 0.0f) {
        chargeTime -= dtGame;
        if (chargeTime <= 0.0f) {
            chargeTime = 0.0f;
            muzzleGlowOn = false;
        }
    }
    // A shot sets chargeTime to 0.25, so the glow starts at 1 and falls evenly to 0.
    chargeGlow = std::clamp(4.0f * chargeTime, 0.0f, 1.0f);
}

// Stays on a target inside the circle; a target outside is given up at once when it has just
// left and another ship is inside, or half a second after another ship came in.
void Turret::chooseTarget(float dtGame) {
    if (dtGame <= 0.0f)
        return;
    // True only in the update in which the delay runs out. If no ship is inside at that moment the
    // chance passes, and a new delay has to start.
    bool delayExpired = false;
    if (retargetDelay > 0.0f) {
        retargetDelay -= dtGame;
        if (retargetDelay <= 0.0f) {
            retargetDelay = 0.0f;
            delayExpired = true;
        }
    }
    bool choose = !targetShip;
    if (targetShip) {
        const float r = CombatField::attackRadius;
        // A ship whose incomingDamage already covers its hit points is given up, so no more orbs
        // are spent on it: 8 hit points with 8 incoming count as dead.
        if (targetShip->hp - targetShip->incomingDamage <= 0.0f) {
            choose = true;
        } else if (targetShip->centreDistance() <= r) {
            choose = false;
        } else if (targetShip->previousCentreDistance() > r) {
            // The target itself is outside here, so a ship found inside is another one. The first
            // such update starts the delay and later ones let it run.
            if (anyShipInsideCircle() && delayExpired)
                choose = true;
            else if (anyShipInsideCircle() && retargetDelay == 0.0f)
                retargetDelay = retargetSeconds;
        } else {
            // The target was inside before its latest move, so it has just left.
            choose = anyShipInsideCircle();
        }
    }
    if (!choose)
        return;
    Ship* chosen = nearestShip();
    if (chosen != targetShip)
        aimed = false;
    // May be null when no ship qualifies; the next update with game time then searches again.
    targetShip = chosen;
}

// The nearest ship whose hit points are not all covered by orbs on their way, preferring
// ships inside the attack circle; the earlier ship on a tie.
Ship* Turret::nearestShip() const {
    // One pass keeps two candidates, because the nearest ship may be outside while a farther one
    // is inside. The strict comparisons keep the earlier ship on a tie.
    Ship* nearestInside = nullptr;
    Ship* nearestAny = nullptr;
    float insideDistance = 0.0f, anyDistance = 0.0f;
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships) {
        if (ship->hp - ship->incomingDamage <= 0.0f)
            continue;
        float d = distance(ship->position, position);
        if (!nearestAny || d < anyDistance) {
            nearestAny = ship.get();
            anyDistance = d;
        }
        if (ship->centreDistance() <= CombatField::attackRadius && (!nearestInside || d < insideDistance)) {
            nearestInside = ship.get();
            insideDistance = d;
        }
    }
    return nearestInside ? nearestInside : nearestAny;
}

void Turret::fireStep(float dtGame) {
    CombatPictures& pictures = CombatPictures::shared();
    CombatRound& round = CombatRound::shared();
    const Projectile* orb = &pictures.orb;
    bool countsAsIncoming = true;
    float dt = dtGame;
    if (abilityActiveOfKind(AbilityKind::WeaponSpeedUp)) {
        // Speeding up the clock shortens both waits at once: 0.2 s between shots becomes 0.04 s,
        // and the 2 s burst cycle 0.4 s.
        dt *= speedUpFactor;
        orb = &pictures.orbWithTail;
        countsAsIncoming = false;
    }
    bool targetInside = targetShip && targetShip->centreDistance() <= CombatField::attackRadius;
    // Returning here also freezes the burst and shot timers, which go on from the same values once
    // firing is allowed again.
    if (GameRun::shared().level().turretsHoldFire && round.roundTimer > holdFireAfter && !targetInside)
        return;
    if (burstTimer > 0.0f) {
        burstTimer -= dt;
        if (burstTimer <= 0.0f) {
            burstTimer = 0.0f;
            shotsLeft = shotsPerBurst;
        }
    }
    if (shotTimer > 0.0f)
        shotTimer = std::max(0.0f, shotTimer - dt);
    // The first test keeps a stopped game clock from firing. The shot timer can be compared with 0
    // exactly because it is clamped there above.
    if (dt <= 0.0f || shotsLeft <= 0 || shotTimer != 0.0f || !targetShip || targetShip->hp <= 0.0f || !aimed)
        return;
    Vec2 muzzle = position + facing() * muzzleDistance;
    Vec2 heading = normalizedOr(targetShip->position - position, Vec2{});
    round.addProjectile(Projectile::spawn(*orb, muzzle, heading, targetShip, countsAsIncoming));
    pictures.orbSound.play();
    muzzleGlowOn = true;
    chargeTime = 0.25f;
    shotTimer = shotInterval;
    // Each shot adds its share of the cycle, 1 s. Shots at 0 and 0.2 s leave 0.8 + 1 = 1.8 s, so
    // the next burst is ready at 2 s. After a single shot the burst refills in 1 s.
    burstTimer += burstInterval / shotsPerBurst;
    shotsLeft -= 1;
}

ShotResult Turret::takeDamage(float amount) {
    float before = hp;
    ShotResult result = ShotResult::Hit;
    if (abilityActiveOfKind(AbilityKind::Shield)) {
        // A shielded shot adds hit points in proportion to its damage; changeHp keeps the total
        // within maxHp.
        changeHp(amount * GameRun::shared().level().shieldHealScale);
        result = ShotResult::Absorbed;
    } else {
        changeHp(-amount);
    }
    if (result == ShotResult::Absorbed && index == 2)
        signalTrigger(stepTrigger::shieldAbsorbed(group));
    // Needs hit points before the shot, so further hits on a wreck don't signal again.
    if (result == ShotResult::Hit && before > 0.0f && hp <= 0.0f)
        signalTrigger(stepTrigger::turretDestroyed(group, index));
    return result;
}

void Turret::draw(float alpha) {
    CombatPictures& pictures = CombatPictures::shared();
    if (labelVisible)
        orderLabel.draw(0, 0, alpha);
    // From the explosion's midpoint the wreck replaces both base and gun, hidden behind the
    // explosion drawn last.
    bool wrecked = explosionHalfDone();
    ImageRect& base = wrecked ? pictures.destroyedBases[destroyedBase] : pictures.baseIntact;
    base.draw(position.x, position.y, baseAngle, alpha);
    if (!wrecked)
        sprite.draw(position.x, position.y, angle, alpha);
    if (muzzleGlowOn) {
        Vec2 muzzle = position + facing() * muzzleDistance;
        pictures.muzzleGlow.draw(muzzle.x, muzzle.y, alpha * chargeGlow);
    }
    if (ability) {
        abilityRules::drawSymbol(*ability, *this, alpha);
        if (ability->kind == AbilityKind::Shield && hp > 0.0f && abilityRules::isActive(*ability, *this)) {
            Vec2 at = position + facing() * shieldForward;
            pictures.shield.draw(at.x, at.y, angle, alpha);
        }
    }
    if (deathPhase == Exploding)
        explosion->draw(position.x, position.y, alpha);
}

void Turret::drawTurretHealthBar(float alpha) {
    float s = std::sin(angle);
    // Lifts the bar clear of a barrel that points up: 12 reference pixels when straight up, 3 at
    // 30 degrees (sine 0.5, squared 0.25), none when level or pointing down.
    float yOffset = s > 0.0f ? s * s * 12.0f / coords::referenceHeight * 2.0f : 0.0f;
    drawHealthBar(alpha, RedFill, 1.0f, yOffset);
}
