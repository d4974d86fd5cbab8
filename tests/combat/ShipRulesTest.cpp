/*
 * Drives single ships and turrets with hand-set state and fixed time steps, then compares the
 * result with exact rule numbers: turning and aiming, laser damage, stuns, damage factors, the
 * health bar, move orders and retargeting. Units are added through the fixture to the shared
 * round, and fields such as the angle, aim and hit points are often written directly so that one
 * update isolates one rule. Table-driven tests take their ship off the list again at the end of a
 * case, so that the next case starts without it.
 */
#include "combat/CombatFixture.h"

#include <cmath>

namespace {
using ShipRulesTest = CombatFixture;
const float pi = 3.1415927f;
const float frame = 0.05f;

// A ship turns at 2.35 rad/s and counts as aimed within 2.5 degrees; a turn smaller than one
// frame's worth snaps onto the target.
TEST_F(ShipRulesTest, ShipsTurnTowardsTheirTargetAndAimWithinTwoAndAHalfDegrees) {
    Turret& turret = addTurret(1, 0);
    const struct {
        const char* what;
        // Added to the exact heading towards the turret, so the ship starts this far past its
        // target and has to turn back.
        float offDegrees;
        float dt;
        bool aimed;
        // With the 0.05 s frame the limit is 0.05 * 2.35 rad, about 6.7 degrees: offsets of 2.4
        // and 2.6 are used up whole, while 30 is reduced by 6.7 only.
        float turnedDegrees;
    } cases[] = {
        {"2.4 degrees off is aimed and snaps", 2.4f, 0.05f, true, 2.4f},
        {"2.6 degrees off is not aimed, but snaps (a frame turns 6.7 degrees)", 2.6f, 0.05f, false, 2.6f},
        {"30 degrees off turns one frame's worth", 30.0f, 0.05f, false, 0.05f * 2.35f * 180 / pi},
        {"a frame of 0 turns nothing", 30.0f, 0.0f, false, 0.0f},
    };
    for (const auto& c : cases) {
        Ship& ship = addShip(-1.0f, field().fieldCentreY);
        Vec2 toTurret = turret.position - ship.position;
        ship.angle = angleOf(toTurret) + c.offDegrees * pi / 180;
        ship.attackTarget = &turret;
        ship.updateUnit(c.dt, false);
        // Aim is judged on the offset before the turn: at 2.6 degrees the ship ends exactly on
        // target, yet is not aimed in that update.
        EXPECT_EQ(ship.aimed, c.aimed) << c.what;
        // Starting angle minus final angle, positive when the ship has turned back towards the
        // turret.
        float turned = (angleOf(toTurret) + c.offDegrees * pi / 180 - ship.angle) * 180 / pi;
        EXPECT_NEAR(turned, c.turnedDegrees, 1e-3) << c.what;
        CombatRound::shared().ships.pop_back();
    }
}

// 19.2 against a turret of the ship's own group, half against the other; only inside the
// attack circle (its edge included) and only once aimed and cooled down.
TEST_F(ShipRulesTest, LasersHitTheirOwnGroupHarderAndOnlyFromInsideTheAttackCircle) {
    Turret& upper = addTurret(1, 1);
    Turret& lower = addTurret(2, 1);
    const float r = CombatField::attackRadius;
    const struct {
        const char* what;
        int shipGroup;
        Turret* target;
        float distance;
        // Zero stands for no shot at all, which the cooldown check below relies on.
        float damage;
    } cases[] = {
        {"own group", 1, &upper, r - 0.1f, 19.2f},
        {"other group", 1, &lower, r - 0.1f, 9.6f},
        {"group 2 on its own group", 2, &lower, r - 0.1f, 19.2f},
        {"on the circle", 1, &upper, r, 19.2f},
        {"just outside", 1, &upper, r + 0.001f, 0.0f},
    };
    for (const auto& c : cases) {
        // The turrets outlive the cases, so damage from the previous case has to be undone before
        // measuring.
        upper.hp = lower.hp = Unit::maxHp;
        Ship& ship = addShip(0, 0, c.shipGroup);
        ship.position = aroundStation(c.distance, pi);
        ship.attackTarget = c.target;
        ship.angle = angleOf(c.target->position - ship.position);
        // Heading and aim are set by hand because a step of 0 turns nothing; the update then tests
        // just range, group and cooldown.
        ship.aimed = true;
        ship.update(0.0f);
        EXPECT_NEAR(Unit::maxHp - c.target->hp, c.damage, 1e-4) << c.what;
        EXPECT_EQ(ship.cooldown > 0.0f, c.damage > 0.0f) << c.what << ": the cooldown starts with a shot";
        CombatRound::shared().ships.pop_back();
    }
}

TEST_F(ShipRulesTest, AStunLastsByLevelAndIsFollowedByThreeSecondsOfImmunity) {
    const struct {
        int level;
        float stunSeconds;
    } levels[] = {{0, 3.25f}, {6, 13.0f}};
    for (const auto& l : levels) {
        GameRun::shared().difficultyIndex = l.level;
        Ship& ship = addShip(-1.2f, 0.0f);
        // The second argument stuns and the third adds a reduce-HP hit; damage of 0 leaves the hit
        // points out of the test.
        ship.takeDamage(0, true, false);
        EXPECT_EQ(ship.effectState, Ship::EffectState::Stunned);
        EXPECT_FLOAT_EQ(ship.effectTime, l.stunSeconds) << "level " << l.level;
        ship.takeDamage(0, true, false);
        EXPECT_FLOAT_EQ(ship.effectTime, l.stunSeconds) << "a second stun changes nothing";
        float t = 0.0f;
        // The 20 s limit lies above the longest stun of 13 s and ends the loop even if the state
        // never changes.
        while (ship.effectState == Ship::EffectState::Stunned && t < 20.0f) {
            ship.update(frame);
            t += frame;
        }
        // 3.25 s is 65 frames and 13 s is 260; the spare frame absorbs rounding in the repeated
        // subtraction and addition of 0.05.
        EXPECT_NEAR(t, l.stunSeconds, frame + 1e-4) << "level " << l.level;
        EXPECT_EQ(ship.effectState, Ship::EffectState::StunImmune);
        ship.takeDamage(0, true, false);
        EXPECT_EQ(ship.effectState, Ship::EffectState::StunImmune) << "no stun while immune";
        float immune = 0.0f;
        while (ship.effectState == Ship::EffectState::StunImmune && immune < 5.0f) {
            ship.update(frame);
            immune += frame;
        }
        EXPECT_NEAR(immune, 3.0f, 2 * frame) << "level " << l.level;
        ship.takeDamage(0, true, false);
        EXPECT_EQ(ship.effectState, Ship::EffectState::Stunned) << "stunnable again";
        CombatRound::shared().ships.pop_back();
    }
}

TEST_F(ShipRulesTest, AStunnedShipNeitherMovesNorFiresAndResumesItsOrderAfterwards) {
    Turret& turret = addTurret(1, 2);
    Ship& ship = addShip(-1.5f, 0.0f);
    ship.attackTarget = &turret;
    ship.moveTo({-0.5f, 0.0f});
    // The ship gets under way first, so that the stun interrupts an order already being carried
    // out.
    ship.update(frame);
    ship.update(frame);
    ship.takeDamage(0, true, false);
    Vec2 stunnedAt = ship.position;
    EXPECT_TRUE(ship.hasMoveOrder && ship.newMoveOrder) << "the order restarts from where the stun caught it";
    // 20 frames make 1 s, well within the 3.25 s stun, so the position must be exactly unchanged.
    for (int i = 0; i < 20; ++i)
        ship.update(frame);
    EXPECT_EQ(ship.position, stunnedAt);
    // Another 5 s brings the total to 6 s, leaving about 2.75 s of movement after the stun.
    for (int i = 0; i < 100; ++i)
        ship.update(frame);
    EXPECT_GT(ship.position.x, stunnedAt.x) << "moving again after 3.25 s";
}

TEST_F(ShipRulesTest, ReduceHpHitsMakeDamageCountMoreForThirteenSeconds) {
    Ship& ship = addShip(-1.5f, 0.0f);
    ship.takeDamage(0, false, true);
    ship.takeDamage(0, false, true);
    EXPECT_FLOAT_EQ(ship.damageTakenFactor, 2.0f);
    ship.takeDamage(10, false, false);
    // Full hit points are 240: 240 - 10 * 2 = 220.
    EXPECT_FLOAT_EQ(ship.hp, 220.0f) << "10 counts twice";
    // Both hits landed at the same moment, so they run out together: 255 frames are 12.75 s, and
    // the 10 after them reach 13.25 s.
    for (int i = 0; i < 255; ++i)
        ship.update(frame);
    EXPECT_FLOAT_EQ(ship.damageTakenFactor, 2.0f) << "12.75 s later";
    for (int i = 0; i < 10; ++i)
        ship.update(frame);
    EXPECT_FLOAT_EQ(ship.damageTakenFactor, 1.0f) << "after 13 s";
    EXPECT_TRUE(ship.reduceHpTimers.empty());
    // Negative damage heals: 220 + 500 would give 720, but the result is held at 240.
    ship.takeDamage(-500, false, false);
    EXPECT_FLOAT_EQ(ship.hp, Unit::maxHp) << "healing never passes the maximum";
}

// The bar's grey length is the factor's inverse: two reduce-HP hits show half a bar.
TEST_F(ShipRulesTest, TheHealthBarShortensUnderReduceHpAndGoesWithTheHitPoints) {
    TemporaryDataFolder data;  // a red 40-pixel grey bar under a clear fill
    data.writePng("Health Bar Grey.png", 40, 6, 0xff0000ffu);
    data.writePng("Health Bar Blue.png", 40, 6, 0x00000000u);
    Ship& ship = addShip(0.0f, 0.0f);
    // Returns the width in pixels of the red area drawn for the given state, or 0 when nothing red
    // appears. Clearing first keeps the previous bar out of the measurement.
    auto barWidth = [&](float hp, float factor) {
        ship.hp = hp;
        ship.damageTakenFactor = factor;
        gl.clear();
        ship.drawShipHealthBar(1.0f);
        GlTestContext::Coverage grey = gl.redCoverage();
        // Both end columns belong to the bar, hence the 1: columns 10 to 49 are 40 pixels.
        return grey.count == 0 ? 0 : grey.maxX - grey.minX + 1;
    };
    EXPECT_NEAR(barWidth(Unit::maxHp, 1.0f), 40, 1);
    EXPECT_NEAR(barWidth(Unit::maxHp, 2.0f), 20, 1);
    EXPECT_EQ(barWidth(0.0f, 1.0f), 0) << "no bar without hit points";
}

TEST_F(ShipRulesTest, AShipArrivesWithBrakingFlamesUnlessTheOrderIsStillNew) {
    Ship& near = addShip(-1.0f, 0.0f);
    // Only 0.001 away, so a single update must complete the order.
    near.moveTo({-1.0f + 0.001f, 0.0f});
    near.update(frame);
    EXPECT_FALSE(near.hasMoveOrder);
    EXPECT_EQ(near.thrustTime, 0.0f) << "closer than a frame's step: stops without flames";
    EXPECT_EQ(near.position, (Vec2{-1.0f, 0.0f})) << "no snap to the destination";

    Ship& far = addShip(-1.0f, -0.5f);
    far.moveTo({-0.9f, -0.5f});
    for (int i = 0; i < 30 && far.hasMoveOrder; ++i)
        far.update(frame);
    EXPECT_FALSE(far.hasMoveOrder);
    EXPECT_GT(far.thrustTime, 0.0f) << "braking flames on arrival";
    // The sum accepts either of the two front burns being lit.
    EXPECT_GT(far.engineBurns[6].intensity + far.engineBurns[7].intensity, 0.0f) << "the front burns brake";
}

TEST_F(ShipRulesTest, MoveOrdersStayInsideTheField) {
    const Vec2 corners[] = {{-5, 5}, {5, -5}, {0, 0.99f}, {1.76f, 0}};
    for (Vec2 corner : corners) {
        Ship& ship = addShip(0, 0);
        ship.moveTo(corner);
        // The destination is already limited when the order is given, before any update; a ship
        // sent to (-5, 5) therefore heads for a point inside the field and can arrive.
        EXPECT_GE(ship.moveDestination.x, field().minX);
        EXPECT_LE(ship.moveDestination.x, field().maxX);
        EXPECT_GE(ship.moveDestination.y, field().minY);
        EXPECT_LE(ship.moveDestination.y, field().maxY);
        for (int i = 0; i < 600 && ship.hasMoveOrder; ++i)
            ship.update(frame);
        EXPECT_FALSE(ship.hasMoveOrder) << "the ship arrives at " << corner.x << ", " << corner.y;
        CombatRound::shared().ships.pop_back();
    }
}

TEST_F(ShipRulesTest, SixShipsSentToOnePointFanOutByListPosition) {
    // The ships start 0.01 apart, much closer than the 0.1 required at the end, so the spacing has
    // to come from the movement itself.
    for (int i = 0; i < 6; ++i)
        addShip(-1.2f + 0.01f * i, 0.3f).moveTo({-1.0f, 0.3f});
    // The whole round is stepped for 20 s here, rather than one ship at a time.
    for (int i = 0; i < 400; ++i)
        stepRound(frame);
    const auto& ships = CombatRound::shared().ships;
    for (std::size_t a = 0; a < ships.size(); ++a)
        for (std::size_t b = a + 1; b < ships.size(); ++b)
            EXPECT_GE(distance(ships[a]->position, ships[b]->position), 0.1f) << a << " and " << b;
}

TEST_F(ShipRulesTest, AShipWhoseTurretDiesTakesTheNearestLivingOneAndAimsAfresh) {
    Turret& first = addTurret(1, 0);
    Turret& second = addTurret(1, 1);
    addTurret(1, 3);
    Ship& outsider = addShip(1.5f, 0.5f);
    outsider.attackTarget = &first;
    // Hit points are written directly, so the ship has to notice the dead target in its own
    // update.
    first.hp = 0.0f;
    outsider.update(frame);
    EXPECT_EQ(outsider.attackTarget, &second) << "the nearest living turret, even outside the circle";
    EXPECT_EQ(outsider.cooldown, 0.0f) << "outside the circle it does not fire";

    // Inside the circle, aimed at the turret that dies: the aim does not carry over to the
    // next turret, so the first shot at it waits until the ship has turned.
    first.hp = Unit::maxHp;
    Ship& ship = addShip(0, 0);
    ship.position = aroundStation(0.4f, 0.2f);
    ship.angle = angleOf(first.position - ship.position);
    ship.attackTarget = &first;
    ship.aimed = true;
    first.hp = 0.0f;
    // Retargeting happens within this update; an aim left over from the first turret would let the
    // ship fire at the second while still facing the old one.
    ship.update(frame);
    // Stops here on failure, since untouched hit points prove nothing unless the second turret
    // really is the new target.
    ASSERT_EQ(ship.attackTarget, &second);
    EXPECT_EQ(second.hp, Unit::maxHp) << "no shot with the aim of the previous target";
}
}
