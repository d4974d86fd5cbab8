/*
 * Activates abilities on chosen turrets and checks what they change: targets, groups, pictures and
 * the projectiles in the shared round. Most tests assign an ability with givePair, arrange the
 * ships, call abilityRules::activate directly and read the result; the re-targeting test goes
 * through Turret::update after a loss of hit points instead. Shot patterns are either forced
 * through nextPattern or drawn from the shared generator, and random outcomes are checked as
 * ranges over many trials. The loops empty the projectile list before an activation, so the list
 * then holds that activation's shots alone. The fixture builds a new catalogue for each test, so
 * forced patterns and remembered sweep targets do not reach the next one.
 */
#include "AbilityRoundFixture.h"
#include "support/GlFixture.h"

#include "combat/AbilityRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const float frame = 0.05f;
// 2.5 degrees in radians.
const float missSeparation = 0.043633234f;

// Wraps the difference into -pi to pi, so directions on both sides of the cut compare as close:
// 3.1 and -3.1 differ by 6.2, which comes out as about -0.083.
float angleBetween(float a, float b) { return std::remainder(a - b, 2.0f * 3.1415927f); }

// What abilities do when they activate: re-targeting, group switches, front shots and the
// patterns of aimed and missing shots.
class AbilityEffectsTest : public AbilityRoundFixture {
protected:
    // The next activation of a pattern ability shoots exactly this hit pattern.
    static void nextPattern(Ability& a, RandomConstrained::Entry entry) { a.pattern->bag.assign(1, std::move(entry)); }
    // How far a shot turns away from the line between its turret and its target.
    static float turnOf(const Projectile& p, const Turret& from) {
        // Reads the ship's present position, so the shot must have a target and the ship must not
        // have moved since the activation.
        return angleBetween(angleOf(p.direction), angleOf(p.target->position - from.position));
    }
    // Every ship's hit points covered by orbs on their way: no ship is a candidate.
    static void coverEveryShip() {
        for (std::unique_ptr<Ship>& s : round().ships)
            s->incomingDamage = s->hp;
    }
    int listPositionOf(const Ship* s) const {
        for (std::size_t i = 0; i < round().ships.size(); ++i)
            if (round().ships[i].get() == s)
                return static_cast<int>(i);
        return -1;
    }
};

// Only one turret of group 1 is damaged, yet all four must end with the same target. The targets
// of the other three can therefore only come from that one activation.
TEST_F(AbilityEffectsTest, TargetLowHpOnDamageRetargetsEveryTurretCarryingIt) {
    struct Case {
        const char* what;
        std::vector<float> hp;
        int doubled, covered, inside;
        int expected;
    };
    // An index of -1 leaves that condition out. In the second row ship 1 counts as 100 / 2 = 50
    // and beats the 60 of ship 4; in the third it is also covered, so ship 4 wins again. In the
    // fourth, ship 5 wins with 200 because it is inside the circle and the ship with 60 is not.
    const Case cases[] = {
        {"the lowest hit points", {240, 240, 240, 240, 60, 240}, -1, -1, -1, 4},
        {"hit points over the damage factor", {240, 100, 240, 240, 60, 240}, 1, -1, -1, 1},
        {"ships covered by orbs on their way are left out", {240, 100, 240, 240, 60, 240}, 1, 1, -1, 4},
        {"ships inside the attack circle first", {240, 240, 240, 240, 60, 200}, -1, -1, 5, 5},
        {"the earlier ship on a tie", {240, 240, 70, 70, 240, 240}, -1, -1, -1, 2},
    };
    for (const Case& c : cases) {
        // Ships and turrets are built anew for each case, because the damage factor, the incoming
        // damage and the targets of the case before would otherwise carry over.
        round().ships.clear();
        placeShips();
        for (std::size_t i = 0; i < c.hp.size(); ++i)
            ship(static_cast<int>(i)).hp = c.hp[i];
        if (c.doubled >= 0)
            ship(c.doubled).damageTakenFactor = 2.0f;
        if (c.covered >= 0)
            ship(c.covered).incomingDamage = ship(c.covered).hp;
        if (c.inside >= 0) {
            ship(c.inside).position = round().field.stationCentre + Vec2{-0.4f, 0.0f};
            // An update of zero length measures the distance to the station centre again; setting
            // the position alone would leave the distance of the old place.
            ship(c.inside).update(0.0f);
        }
        round().turrets.clear();
        placeTurrets();
        givePair(12, 0);
        round().roundTimer += frame;
        Turret& hit = turret(1, 3);
        hit.hp = 100.0f;  // from 240: below half
        // The hit points must already be lowered here, since the update is what notices the loss.
        // Zero times keep the turrets from turning or firing.
        for (std::unique_ptr<Turret>& t : round().turrets)
            t->update(0.0f, 0.0f);
        for (std::unique_ptr<Turret>& t : round().turrets) {
            if (t->group == 1)
                EXPECT_EQ(t->targetShip, &ship(c.expected)) << c.what << ", turret " << t->index;
            else
                EXPECT_EQ(t->targetShip, nullptr) << c.what << ": group 2 carries another ability";
        }
    }
}

// The outcome depends on a random draw, so the test works out the draw beforehand and derives the
// expected group and picture from it.
TEST_F(AbilityEffectsTest, GroupSwitchExchangesWithADrawnTurretOfTheOtherGroup) {
    const int seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    bool sawNothing = false, sawSwitch = false;
    // Leaves four, two and no living turrets in group 2; the last covers a switch without a
    // partner.
    for (int deadInGroup2 : {0, 2, 4}) {
        for (int seed : seeds) {
            // A switch changes groups and pictures for good, so each seed needs a newly placed set
            // of turrets.
            round().turrets.clear();
            placeTurrets();
            givePair(2, -1);
            for (int i = 1; i <= deadInGroup2; ++i)
                turret(2, i).hp = 0.0f;
            // Kept in the order of the round's list, because the drawn number is an index into it.
            // With turrets 1 and 2 dead it holds index 4, then index 3.
            std::vector<Turret*> alive;
            for (std::unique_ptr<Turret>& t : round().turrets)
                if (t->group == 2 && t->hp > 0.0f)
                    alive.push_back(t.get());
            Turret& switching = turret(1, 4);
            // A tint that no other turret has shows whether the colour moves along with the
            // picture.
            switching.sprite.color = Color{1, 0.5f, 0.5f, 1};
            std::uint32_t ownTexture = switching.sprite.texture;
            // A second generator with the same seed gives the number that activate will draw from
            // the shared one. This holds only while the activation's first draw is the one that
            // picks the partner, taken modulo the number of living candidates.
            RandomSource probe;
            probe.seed(static_cast<std::uint32_t>(seed));
            int drawn = alive.empty() ? -1 : probe.next() % static_cast<int>(alive.size());
            // Both textures are noted before the activation, which overwrites them when the
            // turrets exchange.
            std::uint32_t otherTexture = drawn >= 0 ? alive[static_cast<std::size_t>(drawn)]->sprite.texture : 0;
            RandomSource::shared().seed(static_cast<std::uint32_t>(seed));
            abilityRules::activate(ability(2), switching);
            // Without a living candidate, or with a draw of 1, both turrets stay as they are; the
            // other draws exchange them.
            bool exchanges = drawn >= 0 && drawn != 1;
            sawNothing |= !exchanges;
            sawSwitch |= exchanges;
            EXPECT_EQ(switching.group, exchanges ? 2 : 1) << "seed " << seed << ", drawn " << drawn;
            EXPECT_EQ(switching.sprite.texture, exchanges ? otherTexture : ownTexture) << "seed " << seed;
            EXPECT_FLOAT_EQ(switching.sprite.color.g, 0.5f) << "each keeps its own colour";
            // One turret leaves group 1 and one joins it, so the count stays at four whether or
            // not an exchange took place.
            int inGroup1 = 0;
            for (std::unique_ptr<Turret>& t : round().turrets)
                inGroup1 += t->group == 1;
            EXPECT_EQ(inGroup1, 4) << "seed " << seed;
            if (exchanges) {
                Turret& other = *alive[static_cast<std::size_t>(drawn)];
                EXPECT_EQ(other.group, 1);
                EXPECT_EQ(other.sprite.texture, ownTexture);
                EXPECT_FLOAT_EQ(other.sprite.color.g, 1.0f);
            }
        }
    }
    EXPECT_TRUE(sawNothing && sawSwitch) << "the seeds draw both the second candidate and others";
}

// The target is set by hand, so the activation has to use the turret's current target; with none
// it makes no projectile.
TEST_F(AbilityEffectsTest, FrontShotsLeaveAtTheirTargetOnly) {
    for (bool hasTarget : {false, true}) {
        round().projectiles.clear();
        givePair(18, -1);
        Turret& t = turret(1, 2);
        t.targetShip = hasTarget ? &ship(3) : nullptr;
        abilityRules::activate(ability(18), t);
        ASSERT_EQ(projectilesOf(ability(18)), hasTarget ? 1 : 0);
        if (!hasTarget)
            continue;
        const Projectile& fireball = round().projectiles.back();
        EXPECT_EQ(fireball.target, &ship(3));
        EXPECT_NEAR(turnOf(fireball, t), 0.0f, 1e-5f);
        EXPECT_FALSE(fireball.countsAsIncoming);
        EXPECT_EQ(fireball.position, t.position);
    }
}

TEST_F(AbilityEffectsTest, HitsTurnWithinTheHitSpreadAndMissesBetweenTheMissSpreads) {
    Ability& bolts = ability(15);  // two purple bolts, not swept
    givePair(15, -1);
    Turret& t = turret(1, 1);
    // Ships without hit points are no candidates, which leaves a single possible target and one
    // line to measure from.
    for (int i = 1; i < 6; ++i)
        ship(i).hp = 0.0f;  // every shot goes at ship 0
    for (int trial = 0; trial < 200; ++trial) {
        round().projectiles.clear();
        // True stands for a hit and false for a miss, and the projectiles are added in pattern
        // order, so index 0 is the hit.
        nextPattern(bolts, {true, false});
        abilityRules::activate(bolts, t);
        ASSERT_EQ(round().projectiles.size(), 2u);
        const Projectile& hit = round().projectiles[0];
        const Projectile& miss = round().projectiles[1];
        EXPECT_EQ(hit.target, &ship(0));
        EXPECT_EQ(hit.position, t.position);
        EXPECT_LE(std::fabs(turnOf(hit, t)), bolts.hitSpread + 1e-5f);
        // A miss may turn to either side, hence the absolute value. The small tolerance covers the
        // rounding in turning a direction back into an angle.
        EXPECT_GE(std::fabs(turnOf(miss, t)), bolts.missSpreadMin - 1e-5f);
        EXPECT_LE(std::fabs(turnOf(miss, t)), bolts.missSpreadMax + 1e-5f);
        EXPECT_FALSE(hit.countsAsIncoming || miss.countsAsIncoming);
    }
}

TEST_F(AbilityEffectsTest, AMissKeepsTwoAndAHalfDegreesFromTheShotBeforeIt) {
    // Ship 1 stands where a miss beside it comes out about where the hit on ship 0 goes, so
    // half the misses would land within 2.5 degrees of that hit.
    Ability& bolts = ability(15);
    givePair(15, -1);
    Turret& t = turret(1, 1);
    // A miss at ship 1 that turns back by this angle flies along the line to ship 0. If misses
    // turned 10 to 20 degrees and hits up to 4, it would be 10 + 5 - 2 = 13 degrees.
    float spreadMiddle =
        bolts.missSpreadMin + 0.5f * (bolts.missSpreadMax - bolts.missSpreadMin) - 0.5f * bolts.hitSpread;
    Vec2 fromTurret = ship(0).position - t.position;
    // Rotating about the turret keeps ship 1 at the same distance as ship 0, so only the angle
    // between them is set.
    ship(1).position = t.position + rotated(fromTurret, spreadMiddle);
    for (int i = 2; i < 6; ++i)
        ship(i).hp = 0.0f;
    int closeCalls = 0;
    for (int trial = 0; trial < 300; ++trial) {
        round().projectiles.clear();
        nextPattern(bolts, {true, false});
        abilityRules::activate(bolts, t);
        ASSERT_EQ(round().projectiles.size(), 2u);
        const Projectile& hit = round().projectiles[0];
        const Projectile& miss = round().projectiles[1];
        float apart = std::fabs(angleBetween(angleOf(miss.direction), angleOf(hit.direction)));
        EXPECT_GE(apart, missSeparation - 1e-5f) << "trial " << trial;
        // Counts the trials in which the two shots really were crowded: hit on ship 0, miss on
        // ship 1 and less than 5 degrees between them. Without such trials the separation check
        // could pass without ever being put to use.
        closeCalls += hit.target == &ship(0) && miss.target == &ship(1) && apart < 2 * missSeparation;
    }
    EXPECT_GT(closeCalls, 20) << "misses that were pushed away from the hit";
}

TEST_F(AbilityEffectsTest, TargetZonesLieOnTheShipOrBesideItAboutTheScreenCentre) {
    Ability& zones = ability(23);
    givePair(23, 23);
    for (bool hit : {true, false}) {
        for (int trial = 0; trial < 20; ++trial) {
            round().projectiles.clear();
            nextPattern(zones, {hit});
            abilityRules::activate(zones, turret(2, 3));
            ASSERT_EQ(round().projectiles.size(), 1u);
            const Projectile& zone = round().projectiles.front();
            ASSERT_NE(zone.target, nullptr);
            EXPECT_TRUE(zone.zone);
            // From here to the end of the loop body the name means this position and hides the
            // fixture's ship().
            Vec2 ship = zone.target->position;
            if (hit) {
                EXPECT_EQ(zone.position, ship);
                continue;
            }
            // A missing zone keeps the ship's distance from the origin and is moved along that
            // circle by 20 degrees (0.349 radians) to either side.
            EXPECT_NEAR(length(zone.position), length(ship), 1e-5f);
            EXPECT_NEAR(std::fabs(angleBetween(angleOf(zone.position), angleOf(ship))), 0.34906587f, 1e-4f);
        }
    }
}

// The ability remembers its sweep target between activations, so the order of the calls matters
// here and each step is judged against the one before.
TEST_F(AbilityEffectsTest, SweepsStepToANeighbourInTheShipsAngleOrder) {
    Ability& circle = ability(10);  // one orange circle a time, swept
    givePair(10, -1);
    std::vector<Ship*> byAngle;
    for (std::unique_ptr<Ship>& s : round().ships)
        byAngle.push_back(s.get());
    std::sort(byAngle.begin(), byAngle.end(),
              [](const Ship* a, const Ship* b) { return angleOf(a->position) < angleOf(b->position); });
    // The rank is the place in angle order. Only a difference of exactly 1 passes, so a jump
    // between the first and last of the six ships, a difference of 5, would fail.
    auto rank = [&](const Ship* s) { return std::find(byAngle.begin(), byAngle.end(), s) - byAngle.begin(); };
    const Ship* previous = nullptr;
    std::vector<int> steps;
    for (int activation = 0; activation < 40; ++activation) {
        round().projectiles.clear();
        abilityRules::activate(circle, turret(1, 2));
        ASSERT_EQ(round().projectiles.size(), 1u);
        const Ship* target = round().projectiles.front().target;
        EXPECT_EQ(circle.sweepTarget, target);
        // The first activation has no predecessor to compare with.
        if (previous) {
            EXPECT_EQ(std::abs(rank(target) - rank(previous)), 1) << "activation " << activation;
            steps.push_back(static_cast<int>(rank(target) - rank(previous)));
        }
        previous = target;
    }
    // Both directions must turn up within the 39 steps, so a sweep that only ever moves one way
    // fails.
    EXPECT_TRUE(std::count(steps.begin(), steps.end(), 1) > 0 && std::count(steps.begin(), steps.end(), -1) > 0);

    coverEveryShip();
    round().projectiles.clear();
    abilityRules::activate(circle, turret(1, 2));
    ASSERT_EQ(round().projectiles.size(), 1u) << "with no candidate the last sweep target again";
    EXPECT_EQ(round().projectiles.front().target, previous);
}

TEST_F(AbilityEffectsTest, PatternsWithoutACandidateShipFireNothing) {
    struct Case {
        const char* what;
        int ability;
    };
    // Each row uses a different ability, so the sweep in the second row starts without a target
    // left by an earlier activation.
    const Case cases[] = {
        {"spread picks over no ship", 3},
        {"a sweep with no ship and no earlier sweep target", 13},
        {"target zones", 24},
    };
    for (const Case& c : cases) {
        givePair(c.ability, -1);
        coverEveryShip();
        round().projectiles.clear();
        abilityRules::activate(ability(c.ability), turret(1, 1));
        EXPECT_TRUE(round().projectiles.empty()) << c.what;
    }
}

TEST_F(AbilityEffectsTest, TheTutorialAimsShotIAtShipIByFixedOffsets) {
    struct Case {
        const char* what;
        int turretIndex;
        bool tutorial;
        int difficulty;
        std::size_t ships;
        std::vector<int> offsets;  // degrees; empty when the ordinary aim applies
    };
    // Offsets are listed by shot, and shot i belongs to ship i, so three ships cut the list to
    // three. The fixed aim needs both a running tutorial and difficulty 0; the last two rows each
    // take one of these away.
    const Case cases[] = {
        {"turret 1", 1, true, 0, 6, {-20, -20, 0, 20, 20, 20}},
        {"turret 2", 2, true, 0, 6, {-20, -20, 0, 20, 20, 20}},
        {"turret 3", 3, true, 0, 6, {-20, -20, -20, 20, 20, 0}},
        {"turret 4", 4, true, 0, 6, {-20, -20, 0, 20, 20, 20}},
        {"three ships: three shots", 3, true, 0, 3, {-20, -20, -20}},
        {"no tutorial: the ordinary aim", 3, false, 0, 6, {}},
        {"a tutorial above the easiest level: the ordinary aim", 3, true, 1, 6, {}},
    };
    for (const Case& c : cases) {
        setDifficulty(c.difficulty);
        TutorialState::shared().tutorialRunning = c.tutorial;
        round().ships.clear();
        placeShips();
        // Drops ships from the end, so the remaining ones keep their list positions.
        round().ships.resize(c.ships);
        ship(0).hp = -10.0f;  // a ship shot whatever its hit points
        givePair(3, -1);
        round().projectiles.clear();
        // The pattern marks shots 0 and 1 as hits, yet turret 1 must turn them by 20 degrees,
        // which shows that the fixed offsets override it.
        nextPattern(ability(3), {true, true, false, false, false, false});
        Turret& t = turret(1, c.turretIndex);
        abilityRules::activate(ability(3), t);
        if (c.offsets.empty()) {
            // The ordinary aim passes unless it sends exactly six shots at ships 0 to 5 in order.
            // Ship 0 has negative hit points and is no candidate for it, so that order should not
            // come up.
            bool allAtFixedOffsets = round().projectiles.size() == 6;
            for (std::size_t i = 0; i < round().projectiles.size() && allAtFixedOffsets; ++i)
                allAtFixedOffsets = round().projectiles[i].target == &ship(static_cast<int>(i));
            EXPECT_FALSE(allAtFixedOffsets) << c.what;
            continue;
        }
        ASSERT_EQ(round().projectiles.size(), c.offsets.size()) << c.what;
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            const Projectile& p = round().projectiles[i];
            EXPECT_EQ(p.target, &ship(static_cast<int>(i))) << c.what << ", shot " << i;
            // The table is in degrees and the turn in radians: -20 becomes about -0.349.
            EXPECT_NEAR(turnOf(p, t), static_cast<float>(c.offsets[i]) * pi / 180.0f, 1e-4f)
                << c.what << ", shot " << i;
            EXPECT_EQ(p.position, t.position) << c.what;
        }
    }
}
}
