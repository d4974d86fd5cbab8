#include "combat/CombatFixture.h"

namespace {
const float pi = 3.1415927f;
const float frame = 0.05f;
const float inside = CombatField::attackRadius - 0.1f, outside = CombatField::attackRadius + 0.2f;

class TurretTargetingTest : public CombatFixture {
protected:
    // A ship at a distance from the station centre that has registered where it is.
    Ship& placeShip(float distanceFromCentre, float angle) {
        Vec2 at = aroundStation(distanceFromCentre, angle);
        Ship& ship = addShip(at.x, at.y);
        ship.update(0.0f);
        return ship;
    }
};

TEST_F(TurretTargetingTest, ATurretPrefersTheNearestShipInsideTheCircle) {
    Turret& turret = addTurret(1, 0);
    Ship& farInside = placeShip(inside, pi);
    placeShip(outside, 0.4f);  // nearer to the turret, but outside
    turret.update(frame, frame);
    EXPECT_EQ(turret.targetShip, &farInside);
}

TEST_F(TurretTargetingTest, OrbsOnTheirWayCoverAShipsHitPoints) {
    Turret& turret = addTurret(1, 0);
    Ship& covered = placeShip(inside, 0.5f);
    Ship& other = placeShip(inside, pi);
    covered.incomingDamage = covered.hp;
    turret.update(frame, frame);
    EXPECT_EQ(turret.targetShip, &other);
}

TEST_F(TurretTargetingTest, ATargetThatLeavesIsDroppedAtOnceOrHalfASecondAfterAnotherComesIn) {
    Turret& turret = addTurret(1, 1);
    Ship& first = placeShip(inside, pi / 2);
    turret.update(frame, frame);
    ASSERT_EQ(turret.targetShip, &first);

    // The target leaves while no other ship is inside: the turret stays on it.
    first.position = aroundStation(outside, pi / 2);
    first.update(frame);
    turret.update(frame, frame);
    EXPECT_EQ(turret.targetShip, &first);

    // A second ship comes in while the target stays outside: the switch comes 0.5 s later.
    Ship& second = placeShip(inside, pi);
    float waited = 0.0f;
    do {
        first.update(frame);
        turret.update(frame, frame);
        waited += frame;
    } while (turret.targetShip == &first && waited < 2.0f);
    EXPECT_EQ(turret.targetShip, &second);
    EXPECT_NEAR(waited, 0.5f, frame + 1e-4);

    // The new target leaves while the first is back inside: the switch is immediate.
    first.position = aroundStation(inside, pi / 2);
    first.update(frame);
    second.position = aroundStation(outside, pi);
    second.update(frame);
    turret.update(frame, frame);
    EXPECT_EQ(turret.targetShip, &first);
}

// Two orbs 0.2 s apart every 2 s; each orb counts as damage on its way to the target.
TEST_F(TurretTargetingTest, TurretsFireTwoOrbsABurstEveryTwoSeconds) {
    Turret& turret = addTurret(1, 1);
    Ship& ship = placeShip(inside, pi / 2);
    ship.hp = 1e9f;  // soaks every orb
    std::vector<float> shots;
    CombatRound& round = CombatRound::shared();
    for (int i = 0; i < 121; ++i) {
        std::size_t before = round.projectiles.size();
        round.roundTimer = i * frame;
        turret.update(frame, frame);
        if (round.projectiles.size() > before)
            shots.push_back(i * frame);
        round.projectiles.clear();
    }
    ASSERT_GE(shots.size(), 6u);
    EXPECT_NEAR(shots[1] - shots[0], 0.2f, frame + 1e-4);
    EXPECT_NEAR(shots[2] - shots[0], 2.0f, frame + 1e-4);
    EXPECT_NEAR(shots[4] - shots[2], 2.0f, frame + 1e-4);
}

// Before the round starts and while the tutorial holds it, the turrets update with a game
// step of 0: nothing is fired, however due a shot is.
TEST_F(TurretTargetingTest, AStandingFightFiresNothing) {
    Turret& turret = addTurret(1, 1);
    Ship& ship = placeShip(inside, pi / 2);
    turret.update(frame, frame);
    ASSERT_EQ(turret.targetShip, &ship);
    turret.aimed = true;
    CombatRound::shared().projectiles.clear();
    for (int i = 0; i < 100; ++i)
        turret.update(0.0f, frame);
    EXPECT_TRUE(CombatRound::shared().projectiles.empty());
}

TEST_F(TurretTargetingTest, OnHoldFireLevelsTurretsStopFiringAtShipsOutsideAfterFourSeconds) {
    const struct {
        int level;
        bool firesLate;
    } cases[] = {{0, false}, {5, true}};
    for (const auto& c : cases) {
        GameRun::shared().difficultyIndex = c.level;
        Turret& turret = addTurret(1, 1);
        Ship& ship = placeShip(outside, pi / 2);
        ship.hp = 1e9f;
        CombatRound& round = CombatRound::shared();
        int lateShots = 0;
        for (int i = 0; i < 200; ++i) {
            round.roundTimer = i * frame;
            std::size_t before = round.projectiles.size();
            turret.update(frame, frame);
            if (round.projectiles.size() > before && round.roundTimer > 4.0f)
                ++lateShots;
        }
        EXPECT_EQ(lateShots > 0, c.firesLate) << "level " << c.level;
        CombatRound::shared().clear();
    }
}

TEST_F(TurretTargetingTest, AHitFlashFadesToRedAndBackOverHalfASecond) {
    Turret& turret = addTurret(2, 0);
    turret.hitFlash = 0.5f;
    const struct {
        float after;
        float green;
    } steps[] = {{0.0f, 1.0f}, {0.25f, 0.0f}, {0.25f, 1.0f}};
    for (const auto& s : steps) {
        turret.update(0.0f, s.after);
        EXPECT_NEAR(turret.sprite.color.g, s.green, 1e-5);
        EXPECT_FLOAT_EQ(turret.sprite.color.r, 1.0f);
    }
}

TEST_F(TurretTargetingTest, AWreckedTurretLeavesABaseAndIsRemovedAfterItsExplosion) {
    Turret& turret = addTurret(1, 2);
    Ship& ship = placeShip(inside, pi);
    ship.attackTarget = &turret;
    turret.takeDamage(500.0f);
    EXPECT_EQ(turret.hp, 0.0f) << "hit points never go below 0";
    int updates = 0;
    while (turret.removal != Unit::Removed && updates < 40) {
        turret.update(frame, frame);
        ++updates;
    }
    EXPECT_EQ(turret.deathPhase, Unit::Exploded);
    EXPECT_EQ(updates, 12) << "ten frames of explosion, then one frame each for the two removal steps";
    EXPECT_TRUE(turret.explosionHalfDone());
}
}
