#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/Vec2.h"
#include "render/ImageRect.h"

class Ship;

// How a projectile template is made: its picture and size, what it does to the ships it
// hits, and how it moves. Radii in GL units, speeds in GL units a second, spin in radians a
// second, times in seconds.
struct ProjectileType {
    std::string image;
    float fullRadius = 0.0f;
    float aspect = 1.0f;  // picture width over height
    float damage = 0.0f;
    float speed = 0.0f;
    float homingRate = 0.0f;
    bool aimWobble = false, stuns = false, explodesOnHit = false, reducesHp = false;
    float startRadius = 0.0f;  // counts only with a growth time above 0
    float growTime = 0.0f;
    float spin = 0.0f;
    bool hitsAnyShip = true, hasExplosionPicture = true, damageByDifficulty = false;
    bool flicker = false, zone = false;
};

// Everything the station throws at the ships: the turrets' homing orbs and the bolts, mines,
// waves, orbs and target zones of the abilities. A template is made once from its type; live
// projectiles are copies of it made by `spawn`, kept by value in the round's list. A
// projectile flies (or rests, as a zone), may home in, grow and flicker, hits ship hulls,
// explodes or fades, and is finished when done or off the screen.
class Projectile {
public:
    static constexpr int maxShipsHit = 6;
    static constexpr float flickerPeriod = 0.15f;
    static constexpr float zoneDuration = 3.0f;
    static constexpr float zoneFadeIn = 0.33f;
    static constexpr float zoneTurnStart = 2.25f;
    static constexpr float zoneExplosionDuration = 0.165f;
    static constexpr float explosionDurationMin = 0.375f;
    static constexpr float explosionDurationMax = 0.6f;

    Projectile() = default;
    // A template.
    explicit Projectile(const ProjectileType& type);

    // A live copy of `templ` at `position` heading along `direction` (a unit vector), aimed at
    // `target` (or none); one counted as incoming damage raises the target's incomingDamage.
    static Projectile spawn(const Projectile& templ, Vec2 position, Vec2 direction, Ship* target,
                            bool countsAsIncoming);

    // One frame; `ending` after victory, when nothing hits any more.
    void update(float dt, bool ending);
    // Whether it can no longer hurt a ship, for the victory check.
    bool isHarmless() const;
    void draw(float alpha);

    // The damage a hit does: `damage`, times the level's projectile damage scale when marked so.
    float effectiveDamage() const;
    // Whether the projectile's circle overlaps the ship's hull.
    bool overlaps(const Ship& ship) const;
    bool hasHit(const Ship* ship) const;

    Vec2 heading, position, direction;
    float spriteAngle = 0.0f, spin = 0.0f;
    float baseSpeed = 0.0f, speed = 0.0f;
    ImageRect sprite;
    float radius = 0.0f;
    float homingRate = 0.0f;
    Ship* target = nullptr;
    bool homing = false, finished = false, exploding = false;
    float explosionTime = 0.0f, explosionDuration = explosionDurationMin;
    float damage = 0.0f;
    bool damageByDifficulty = false;
    bool flicker = false, flipped = false;
    float flickerTime = 0.0f;
    bool zone = false;
    float zoneTime = 0.0f;
    float aimOffset = 0.0f;
    bool aimWobble = false, countsAsIncoming = false, stuns = false, explodesOnHit = false, reducesHp = false;
    bool hitsAnyShip = true;
    float startRadius = 0.0f, growTime = 0.0f, fullRadius = 0.0f;
    Ship* shipsHit[maxShipsHit] = {};
    int shipsHitCount = 0;
    // The explosion: one picture whose texture is set to the frame shown, and the template's
    // eleven frames, shared by every copy (a live projectile holds no list of its own, so
    // spawning never allocates).
    ImageRect explosionAnimation;
    const std::vector<std::uint32_t>* explosionFrames = nullptr;
    bool hasExplosionPicture = true;

private:
    void move(float dt);
    void steer(float dt);
    void hitShips();
    void hitShip(Ship& ship);
    void startExploding(float duration);
    void advanceExplosion(float dt);

    // A template owns its explosion frames; copies point at them.
    std::shared_ptr<std::vector<std::uint32_t>> ownFrames;
};
