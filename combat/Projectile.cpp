/*
 * Moves, steers, collides, explodes and draws the round's projectiles. A template is copied by
 * spawn, which also books the expected damage on the target. Each update then moves the copy, runs
 * either the hit test or the explosion clock, lets it grow and flicker, and last checks whether it
 * has left the field. A hit goes from hitShips to hitShip, which may start the explosion; from the
 * next frame advanceExplosion replaces the hit test until it sets finished. Ships come from the
 * shared CombatRound, time and damage scales from the shared GameRun's level.
 */
#include "combat/Projectile.h"

#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"

#include <algorithm>
#include <cmath>

namespace {
using coords::pi;
const Color white{1, 1, 1, 1};
const float wobbleReach = 0.06666667f * 0.33f;  // up to 0.022 GL units to either side
const float aheadMargin = 0.13333334f;
const float aheadSeconds = 5.4f;
const float aheadCone = 0.3926991f;  // 22.5 degrees
const float zoneTimeDivisor = 0.9f;

// Scales the zone countdown and the growth only; flight, turning and explosions run on plain dt.
float timeScale() { return GameRun::shared().level().projectileTimeScale; }
}

Projectile::Projectile(const ProjectileType& type)
    : spin(type.spin), baseSpeed(type.speed), speed(type.speed),
      sprite(type.image, type.fullRadius * coords::referenceHeight * type.aspect,
             type.fullRadius * coords::referenceHeight, AnchorMode::Center, 0, 0, white, 0),
      homingRate(type.homingRate), homing(type.homingRate > 0.0f), damage(type.damage),
      damageByDifficulty(type.damageByDifficulty), flicker(type.flicker), zone(type.zone), aimWobble(type.aimWobble),
      stuns(type.stuns), explodesOnHit(type.explodesOnHit), reducesHp(type.reducesHp), hitsAnyShip(type.hitsAnyShip),
      startRadius(type.growTime > 0.0f ? type.startRadius : type.fullRadius), growTime(type.growTime),
      fullRadius(type.fullRadius), explosionAnimation(Unit::explosionFrameNames(), type.fullRadius * 1620.0f,
                                                      type.fullRadius * 1620.0f, 0, 0, white, 0),
      hasExplosionPicture(type.hasExplosionPicture) {
    radius = startRadius;
    // The frame list moves to the heap, so a copy takes along only a shared pointer. Each copy's
    // ownFrames keeps the list alive, and so keeps the raw explosionFrames pointer valid.
    ownFrames = std::make_shared<std::vector<std::uint32_t>>(std::move(explosionAnimation.frames));
    explosionAnimation.frames.clear();
    explosionFrames = ownFrames.get();
}

Projectile Projectile::spawn(const Projectile& templ, Vec2 at, Vec2 towards, Ship* aimedAt, bool incoming) {
    Projectile live = templ;
    live.position = at;
    live.direction = live.heading = towards;
    live.spriteAngle = angleOf(towards) + pi;
    live.target = aimedAt;
    live.countsAsIncoming = incoming;
    // hitShip takes effectiveDamage off again, so both places must compute the amount in the same
    // way.
    if (incoming && aimedAt)
        aimedAt->incomingDamage += live.effectiveDamage();
    if (live.aimWobble && aimedAt)
        live.aimOffset = (1.0f - 2.0f * RandomSource::shared().nextUnit()) * wobbleReach;
    return live;
}

float Projectile::effectiveDamage() const {
    return damageByDifficulty ? damage * GameRun::shared().level().projectileDamageScale : damage;
}

bool Projectile::hasHit(const Ship* ship) const {
    return std::find(shipsHit, shipsHit + shipsHitCount, ship) != shipsHit + shipsHitCount;
}

bool Projectile::overlaps(const Ship& ship) const {
    return ship.hitShape.overlapsCircle(ship.position, ship.angle, position, radius);
}

void Projectile::update(float dt, bool ending) {
    move(dt);
    if (exploding) {
        advanceExplosion(dt);
    } else {
        if (!ending && !zone) {
            hitShips();
        } else if (!ending) {
            // At a time scale of 1 the divisor makes the zone go off after 3.0 * 0.9 = 2.7
            // seconds.
            zoneTime += timeScale() * dt / zoneTimeDivisor;
            if (zoneTime >= zoneDuration) {
                // Exploding must be set before the hit test: hitShip then neither restarts the
                // explosion with a random duration nor plays the sound. Later frames take the
                // exploding branch, so a zone strikes once.
                startExploding(zoneExplosionDuration);
                hitShips();
            }
        }
        // The radius is also the collision radius, and it grows after this frame's hit test. With
        // radii 0.1 to 0.3, a growth time of 2 and scale 1, a dt of 0.5 adds 0.05.
        if (growTime > 0.0f && radius < fullRadius)
            radius = std::min(fullRadius, radius + timeScale() * dt / growTime * (fullRadius - startRadius));
        if (flicker) {
            flickerTime = std::fmod(flickerTime + dt, flickerPeriod);
            flipped = flickerTime >= flickerPeriod / 2;
        }
    }
    // Comparisons with NaN are false, so without isFinite a broken position would never leave the
    // list. Subtracting the radius keeps a projectile until its whole circle is outside.
    if (!isFinite(position) || std::fabs(position.x) - radius >= CombatField::halfWidth ||
        std::fabs(position.y) - radius >= 1.0f)
        finished = true;
}

void Projectile::move(float dt) {
    if (dt <= 0.0f)
        return;
    if (homingRate <= 0.0f) {
        // Still until zoneTime 2.25, then a quarter turn by 3.0; at 2.625 the angle is -pi/4.
        if (zone)
            spriteAngle = -pi / 2 * std::clamp((zoneTime - zoneTurnStart) / (zoneDuration - zoneTurnStart), 0.0f, 1.0f);
        else
            spriteAngle += dt * spin;
    } else if (homing) {
        steer(dt);
    }
    float step = speed * dt;
    // The projectile coasts to a stop in the first fifth of its explosion: with a duration of 0.5
    // it rests after 0.1 seconds.
    if (exploding)
        step *= std::max(0.0f, 1.0f - 5.0f * std::min(1.0f, explosionTime / explosionDuration));
    position = position + direction * step;
}

// Turns towards the target (or beside it, by the aim offset) at most homingRate a second;
// gives up for good once the target is dead or behind the launch line.
void Projectile::steer(float dt) {
    if (!target)
        return;
    // Both points are measured along heading, which keeps the launch direction while direction
    // turns.
    bool ahead = dot(position, heading) <= dot(target->position, heading);
    if (target->hp <= 0.0f || exploding || !ahead) {
        homing = false;
        return;
    }
    Vec2 aim = target->position;
    if (aimOffset != 0.0f)
        aim = aim + Vec2{-std::sin(target->angle), std::cos(target->angle)} * aimOffset;
    Vec2 wanted = normalizedOr(aim - position, direction);
    // The signed angle gives the shorter way round. At rate 2 and dt 0.05 the reach is 0.1: a
    // delta of -0.3 turns by -0.1, while 0.05 snaps to the wanted direction instead of
    // overshooting.
    float delta = std::atan2(cross(direction, wanted), dot(direction, wanted));
    float reach = homingRate * dt;
    direction =
        std::fabs(delta) <= reach ? wanted : normalizedOr(rotated(direction, delta < 0 ? -reach : reach), direction);
    spriteAngle = angleOf(direction) + pi;
}

void Projectile::hitShips() {
    CombatRound& round = CombatRound::shared();
    if (!hitsAnyShip) {
        // A projectile that does not explode stays over a ship for several frames, and hasHit
        // keeps it from doing damage in each of them. An exploding one needs no such check, as its
        // hit tests end with the explosion.
        if (target && target->hp > 0.0f && overlaps(*target) && (explodesOnHit || !hasHit(target)))
            hitShip(*target);
        return;
    }
    for (const std::unique_ptr<Ship>& ship : round.ships)
        if (ship->hp > 0.0f && overlaps(*ship) && (explodesOnHit || !hasHit(ship.get())))
            hitShip(*ship);
}

void Projectile::hitShip(Ship& ship) {
    float amount = effectiveDamage();
    if (countsAsIncoming)
        ship.incomingDamage -= amount;
    ship.takeDamage(amount, stuns, reducesHp);
    if (explodesOnHit && !exploding) {
        float u = RandomSource::shared().nextUnit();
        startExploding(explosionDurationMin + (explosionDurationMax - explosionDurationMin) * u);
        CombatPictures::shared().projectileExplosionSound.play();
    }
    // The bound protects the array; the six ships of a round fit once each.
    if (shipsHitCount < maxShipsHit)
        shipsHit[shipsHitCount++] = &ship;
}

void Projectile::startExploding(float duration) {
    exploding = true;
    explosionTime = 0.0f;
    explosionDuration = duration;
    if (explosionFrames && !explosionFrames->empty())
        explosionAnimation.texture = explosionFrames->front();
}

void Projectile::advanceExplosion(float dt) {
    explosionTime += dt;
    float progress = std::min(1.0f, explosionTime / explosionDuration);
    if (explosionFrames && !explosionFrames->empty()) {
        int count = static_cast<int>(explosionFrames->size());
        // With eleven frames, progress 0.5 shows frame 5; progress 1 would give 11 and is capped
        // at 10.
        int frame = std::min(count - 1, static_cast<int>(std::floor(progress * count)));
        explosionAnimation.texture = (*explosionFrames)[static_cast<std::size_t>(frame)];
    }
    if (explosionTime >= explosionDuration)
        finished = true;
}

bool Projectile::isHarmless() const {
    if (damage <= 0.0f)
        return true;
    if (countsAsIncoming)
        return false;
    const CombatRound& round = CombatRound::shared();
    if (zone) {
        for (const std::unique_ptr<Ship>& ship : round.ships)
            if (ship->hp > 0.0f && overlaps(*ship))
                return false;
        return true;
    }
    for (const std::unique_ptr<Ship>& ship : round.ships) {
        Vec2 d = ship->position - position;
        // Splits the way to the ship into a part along the flight and a part across it. A ship in
        // range is threatened inside a corridor of half width reach, or within the cone: 0.5 along
        // and 0.2 across is about 21.8 degrees and counts.
        float along = dot(d, direction), across = cross(direction, d);
        float reach = aheadMargin + radius;
        bool inRange = -reach < along && along < speed * aheadSeconds;
        if (inRange && (std::fabs(across) < reach || std::fabs(std::atan2(across, along)) <= aheadCone))
            return false;
    }
    return true;
}

void Projectile::draw(float alpha) {
    float s = growTime > 0.0f && fullRadius > 0.0f ? radius / fullRadius : 1.0f;
    float progress = exploding ? std::min(1.0f, explosionTime / explosionDuration) : 0.0f;
    if (hasExplosionPicture) {
        // The sprite stays under the explosion for its first half; a negative y scale mirrors it
        // for the flicker.
        if (progress < 0.5f)
            sprite.drawFull(position.x, position.y, spriteAngle, alpha, 1, s, flipped ? -s : s, sprite.color, -1);
        if (exploding)
            explosionAnimation.draw(position.x, position.y, alpha);
        return;
    }
    float a = alpha;
    if (zone && !exploding)
        a *= std::min(1.0f, zoneTime / zoneFadeIn);
    else if (exploding)
        a *= 1.0f - progress;
    sprite.drawFull(position.x, position.y, spriteAngle, a, 1, s, s, sprite.color, -1);
}
