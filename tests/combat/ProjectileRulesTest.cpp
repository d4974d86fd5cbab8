/*
 * Flies projectiles and checks when they explode, grow, hit, stun, stop homing, count as harmless
 * and finish. The type functions give settings that Projectile::spawn turns into a projectile with
 * a place and a direction. Some tests then call update on a projectile of their own; others put it
 * into the round and use stepRound, which also updates the ships and erases finished projectiles.
 * The fixture starts at difficulty 0, which sets the time scale unless a test changes it.
 */
#include "combat/CombatFixture.h"

#include <cmath>
#include <limits>

namespace {
using ProjectileRulesTest = CombatFixture;
const float frame = 0.05f;

ProjectileType zoneType() {
    ProjectileType type;
    type.image = "Purple Target Projectile.png";
    type.fullRadius = 0.11851852f;
    type.damage = 72.0f;
    type.zone = true;
    type.hasExplosionPicture = false;
    return type;
}

ProjectileType growingOrbType() {
    ProjectileType type;
    type.image = "Purple Orb.png";
    type.fullRadius = 0.17222223f;
    type.speed = 0.19518518f;
    type.damage = 72.0f;
    type.growTime = 5.67f;
    type.hasExplosionPicture = false;
    return type;
}

ProjectileType boltType() {
    ProjectileType type;
    type.image = "Purple Energy Bolt.png";
    type.fullRadius = 0.015740741f;
    type.aspect = 2.11f;
    type.damage = 72.0f;
    type.speed = 0.17222223f;
    type.explodesOnHit = true;
    return type;
}

// The condition is tested before each step, so one that already holds gives 0, and the result can
// be up to one step late. The 60-second cap turns a condition that never comes true into a failed
// check, not an endless loop.
float secondsUntil(Projectile& p, const std::function<bool(const Projectile&)>& done) {
    float t = 0.0f;
    while (!done(p) && t < 60.0f) {
        p.update(frame, false);
        t += frame;
    }
    return t;
}

// Zones and growth run on the level's projectile time scale; flight does not.
TEST_F(ProjectileRulesTest, ZonesDetonateAndOrbsGrowOnTheLevelsProjectileTime) {
    // Both times follow one scale for the level: the orb's growTime of 5.67 passes in 9.45 s at
    // level 0 (scale 0.6) and in 6.3 s at level 8 (scale 0.9). On the same scales a zone goes off
    // after 2.7: 4.5 × 0.6 = 3.0 × 0.9.
    const struct {
        int level;
        float zoneSeconds, growSeconds;
    } levels[] = {{0, 4.5f, 9.45f}, {8, 3.0f, 6.3f}};
    for (const auto& l : levels) {
        GameRun::shared().difficultyIndex = l.level;
        Projectile zone = Projectile::spawn(Projectile(zoneType()), {1.5f, -0.8f}, {1, 0}, nullptr, false);
        EXPECT_NEAR(secondsUntil(zone, [](const Projectile& p) { return p.exploding; }), l.zoneSeconds, frame + 1e-3)
            << "level " << l.level;
        Projectile orb = Projectile::spawn(Projectile(growingOrbType()), {-1.7f, -0.5f}, {0, 0}, nullptr, false);
        EXPECT_EQ(orb.radius, 0.0f) << "grows from nothing";
        float grown = secondsUntil(orb, [](const Projectile& p) { return p.radius >= p.fullRadius; });
        EXPECT_NEAR(grown, l.growSeconds, frame + 1e-3) << "level " << l.level;
    }
}

TEST_F(ProjectileRulesTest, AZoneHurtsOnlyTheShipsInsideItWhenItDetonates) {
    Ship& inside = addShip(0.5f, 0.5f);
    Ship& beside = addShip(0.9f, 0.5f);
    CombatRound::shared().addProjectile(
        Projectile::spawn(Projectile(zoneType()), {0.5f, 0.5f}, {1, 0}, &inside, false));
    beside.position = {0.9f, 0.5f};
    // A hundred steps of 0.05 s make 5 s, past the 4.5 s a zone takes at level 0. The other ship
    // is 0.4 from the zone's centre, well over its radius of about 0.119.
    for (int i = 0; i < 100; ++i)
        stepRound(frame);
    EXPECT_FLOAT_EQ(inside.hp, Unit::maxHp - 72.0f);
    EXPECT_FLOAT_EQ(beside.hp, Unit::maxHp);
}

TEST_F(ProjectileRulesTest, ABoltHitsAsSoonAsItsCircleTouchesTheHull) {
    Ship& ship = addShip(0.0f, 0.0f);
    // The hull's nose lies 32 × 0.9 pixels ahead of the centre; the bolt's radius is 8.5 pixels.
    const float nose = coords::toGL(32 * 0.9f), reach = 0.015740741f;
    // The circle touches at 28.8 + 8.5 = 37.3 pixels from the ship's centre; the cases lie 0.001
    // GL units, about half a pixel, on either side of that.
    const struct {
        const char* what;
        float x;
        bool hit;
    } cases[] = {
        {"just touching", nose + reach - 0.001f, true},
        {"just clear", nose + reach + 0.001f, false},
    };
    for (const auto& c : cases) {
        ship.hp = Unit::maxHp;
        Projectile bolt = Projectile::spawn(Projectile(boltType()), {c.x, 0.0f}, {1, 0}, &ship, false);
        // A step of no time leaves the bolt where it was spawned and still runs the hit test.
        bolt.update(0.0f, false);
        EXPECT_EQ(ship.hp < Unit::maxHp, c.hit) << c.what;
        EXPECT_EQ(bolt.exploding, c.hit) << c.what;
    }
}

TEST_F(ProjectileRulesTest, AWavePassingTwoShipsStunsEachOnce) {
    ProjectileType wave;
    wave.image = "EMP Front.png";
    wave.fullRadius = 0.046296295f;
    wave.speed = 0.25370371f;
    wave.stuns = true;
    Ship& first = addShip(-0.5f, 0.6f);
    Ship& second = addShip(0.0f, 0.62f);
    CombatRound::shared().addProjectile(Projectile::spawn(Projectile(wave), {-1.0f, 0.6f}, {1, 0}, nullptr, false));
    int stuns[2] = {0, 0};
    // In 15 s the wave covers about 3.8 GL units from x = -1, enough to pass both ships and the
    // right edge.
    for (int i = 0; i < 300; ++i) {
        Ship::EffectState before[2] = {first.effectState, second.effectState};
        stepRound(frame);
        // Counts the change into Stunned, not the frames spent in it, so a second stun after the
        // first wore off would give 2.
        stuns[0] += before[0] != Ship::EffectState::Stunned && first.effectState == Ship::EffectState::Stunned;
        stuns[1] += before[1] != Ship::EffectState::Stunned && second.effectState == Ship::EffectState::Stunned;
    }
    EXPECT_EQ(stuns[0], 1);
    EXPECT_EQ(stuns[1], 1);
    EXPECT_TRUE(CombatRound::shared().projectiles.empty()) << "it leaves the screen";
}

TEST_F(ProjectileRulesTest, AHomingOrbGivesUpOnceItsTargetIsBehindItsLaunchLine) {
    Ship& ship = addShip(0.5f, 0.0f);
    const Projectile& orb = CombatPictures::shared().orb;
    Projectile live = Projectile::spawn(orb, {0.0f, 0.0f}, {1, 0}, &ship, true);
    EXPECT_FLOAT_EQ(ship.incomingDamage, orb.damage) << "counted as incoming damage";
    live.update(frame, false);
    EXPECT_TRUE(live.homing);
    // Measured along the launch direction (1, 0) from the launch point, the ship goes from 0.5 to
    // -0.5.
    ship.position = {-0.5f, 0.3f};
    live.update(frame, false);
    EXPECT_FALSE(live.homing) << "the target moved behind the launch line";
    Vec2 heading = live.direction;
    live.update(frame, false);
    EXPECT_EQ(live.direction, heading) << "flies straight on";
}

TEST_F(ProjectileRulesTest, OnlyProjectilesThatCanStillHurtAShipDelayVictory) {
    addTurret(1, 0);  // the turret orbs' damage follows the level once a turret is made
    Ship& ship = addShip(0.0f, 0.0f);
    Projectile bolt(boltType());
    ProjectileType stunOnly = boltType();
    stunOnly.damage = 0.0f;
    // In 5.4 s a bolt covers 0.172 × 5.4, about 0.93 GL units: enough for the 0.8 to the ship in
    // the first case, not for the 1.92 in the third, though that path would pass within 0.05 of
    // the ship. The turret orb is not harmless even while heading away from its target, as it
    // homes. The last zone's centre is 0.05 from the ship, inside its radius of about 0.119.
    const struct {
        const char* what;
        Projectile projectile;
        bool harmless;
    } cases[] = {
        {"heading at a ship within 5.4 s", Projectile::spawn(bolt, {-0.8f, 0.0f}, {1, 0}, nullptr, false), false},
        {"heading away from every ship", Projectile::spawn(bolt, {-0.8f, 0.0f}, {-1, 0}, nullptr, false), true},
        {"too far to arrive within 5.4 s", Projectile::spawn(bolt, {-1.7f, 0.9f}, {1, -0.5f}, nullptr, false), true},
        {"stun only", Projectile::spawn(Projectile(stunOnly), {-0.3f, 0.0f}, {1, 0}, nullptr, false), true},
        {"a turret orb", Projectile::spawn(CombatPictures::shared().orb, {1, 0.8f}, {1, 0}, &ship, true), false},
        {"a zone over no ship", Projectile::spawn(Projectile(zoneType()), {1.2f, 0.8f}, {1, 0}, nullptr, false), true},
        {"a zone over a ship", Projectile::spawn(Projectile(zoneType()), {0.0f, 0.05f}, {1, 0}, nullptr, false), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.projectile.isHarmless(), c.harmless) << c.what;
}

TEST_F(ProjectileRulesTest, AProjectileWithoutAFinitePlaceOrOffTheScreenIsFinished) {
    // The two finite places off the field lie beyond its edges by more than the bolt's radius of
    // 0.016. Not-a-number needs its own case: a comparison such as x > edge is false for it, so an
    // edge test alone would keep the projectile.
    const struct {
        const char* what;
        Vec2 at;
        bool finished;
    } cases[] = {
        {"on the field", {0.3f, 0.2f}, false},
        {"past the right edge", {1.8f, 0.0f}, true},
        {"below the bottom", {0.0f, -1.02f}, true},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0.0f}, true},
        {"infinitely far", {0.0f, std::numeric_limits<float>::infinity()}, true},
    };
    for (const auto& c : cases) {
        Projectile p = Projectile::spawn(Projectile(boltType()), c.at, {0, 1}, nullptr, false);
        p.update(0.0f, false);
        EXPECT_EQ(p.finished, c.finished) << c.what;
    }
}
}
