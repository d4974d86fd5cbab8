/*
 * Follows abilities through time: when they activate, how long they act, what their symbols show
 * and what the tutorial is told. Tests either advance the round frame by frame with step(), which
 * updates the turrets, or jump to a moment with setAbilityClock and ask abilityRules directly. The
 * ability clock is round time multiplied by the level's clock rate, so the same ability has
 * different round times at different levels. A turret's place in its group's activation order
 * shifts its timed activations unless the ability fires all at once.
 */
#include "AbilityRoundFixture.h"
#include "support/GlFixture.h"

#include "combat/AbilityRules.h"

#include <vector>

namespace {
// Moments found by stepping are only this exact, which is why the time checks allow one or two
// frames.
const float frame = 0.05f;

// When abilities activate on the ability clock or on damage, and how their symbols show it.
class AbilityTimingTest : public AbilityRoundFixture {
protected:
    // Advances the round timer by one frame and updates every turret as the round does before
    // the ships have orders (no turning, no firing), so only the abilities act.
    void step() {
        // The timer moves first, so the turrets see the new time in their update.
        round().roundTimer += frame;
        for (std::unique_ptr<Turret>& t : round().turrets)
            t->update(0.0f, 0.0f);
    }
    // The round times at which the turret's ability fired, over `seconds`.
    std::vector<float> activationTimes(Turret& t, float seconds) {
        std::vector<float> times;
        // A change of this clock marks an activation. Starting from the present value keeps an
        // earlier activation from being counted; the end time is a reading of the round timer, not
        // a duration.
        float last = t.lastCheckClock;
        while (round().roundTimer < seconds) {
            step();
            if (t.lastCheckClock != last)
                times.push_back(round().roundTimer);
            last = t.lastCheckClock;
        }
        return times;
    }
    // How long the turret's ability stays active after its first activation, in round time.
    float activeSeconds(Turret& t, float from, float seconds) {
        // Moves the timer to the starting point, backwards if need be, then adds up the frames in
        // which the ability is active: 150 active frames give 7.5 seconds.
        round().roundTimer = from;
        float active = 0.0f;
        while (round().roundTimer < from + seconds) {
            step();
            active += t.abilityActive ? frame : 0.0f;
        }
        return active;
    }
    void startTutorialStep(int trigger) {
        Tutorial script;
        auto step = std::make_unique<TutorialStep>();
        step->trigger = trigger;
        script.steps.push_back(std::move(step));
        TutorialState& tutorial = TutorialState::shared();
        tutorial.tutorials.clear();
        tutorial.tutorials.push_back(std::move(script));
        // The pointer refers to the element inside the vector, so it can only be taken after the
        // script has been moved in; a later push could leave it dangling.
        tutorial.currentTutorial = &tutorial.tutorials.front();
        tutorial.currentStepIndex = 0;
        tutorial.tutorialRunning = true;
    }
};

TEST_F(AbilityTimingTest, TheAbilityClockSetsTheFirstActivationAndThePeriodByLevel) {
    struct Case {
        const char* what;
        int ability, difficulty, orderNumber;
        float first, period, active;  // round seconds
    };
    // Round seconds are clock time divided by the rate. The shield first acts at clock 1.5 and
    // repeats every 9: at a rate of 0.5 that gives 3 and 18 seconds, at 0.9 it gives 1.67 and 10.
    // The third turret comes two quarter periods of 4.5 seconds after the first, at 3 + 9 = 12. An
    // active time of 0 skips the duration check.
    const Case cases[] = {
        {"shield timer, easiest: an 18 s cycle", 0, 0, 1, 3.0f, 18.0f, 7.5f},
        {"shield timer, hardest: a 10 s cycle", 0, 10, 1, 1.6666667f, 10.0f, 4.1666667f},
        {"shield timer, third turret: three quarter periods later", 0, 0, 3, 12.0f, 18.0f, 7.5f},
        {"explosive mines, second turret, hardest", 5, 10, 2, 10.416667f, 12.777778f, 0.0f},
        {"target low hp timer: all at once after 5 s", 11, 0, 4, 13.0f, 11.0f, 0.0f},
        {"weapon speed-up, level 5", 9, 5, 1, 8.125f, 17.5f, 3.125f},
    };
    for (const Case& c : cases) {
        setDifficulty(c.difficulty);
        givePair(c.ability, -1);
        round().roundTimer = 0.0f;
        Turret& t = turretWithOrder(1, c.orderNumber);
        std::vector<float> times = activationTimes(t, 60.0f);
        ASSERT_GE(times.size(), 2u) << c.what;
        EXPECT_NEAR(times[0], c.first, frame) << c.what;
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], c.period, frame) << c.what << ", activation " << i;
        if (c.active > 0.0f) {
            givePair(c.ability, -1);
            Turret& again = turretWithOrder(1, c.orderNumber);
            // The window opens two frames before the first activation and closes three frames
            // before the second, so it holds exactly one active phase.
            EXPECT_NEAR(activeSeconds(again, times[0] - 2 * frame, c.period - frame), c.active, 2 * frame) << c.what;
        }
    }
}

TEST_F(AbilityTimingTest, DamageAbilitiesFireOncePerThresholdCrossed) {
    struct Case {
        const char* what;
        int ability;
        std::vector<float> hp;
        int activations;
    };
    // The first value is the starting state and each later one is a frame's new hit points. 2X has
    // thresholds at half (120) and at 0, 1X only at 0. From 200 to 0 crosses both in a single
    // update and still fires once, while 200, 100, 0 crosses them in separate updates and fires
    // twice.
    const Case cases[] = {
        {"2X: from above half to 0 in one hit fires once", 4, {200, 0}, 1},
        {"2X: half, then 0", 4, {200, 100, 0}, 2},
        {"2X: hits that stay above half", 4, {240, 130, 121}, 0},
        {"2X: half once, then more damage above 0", 4, {130, 100, 50}, 1},
        {"1X: only the killing hit", 3, {200, 100, 0}, 1},
        {"1X: a dying turret fires even from full health", 3, {240, -30}, 1},
    };
    for (const Case& c : cases) {
        givePair(c.ability, -1);
        round().projectiles.clear();
        Turret& t = turret(1, 2);
        // Both values are set together so that the starting hit points do not themselves look like
        // damage. The death state is reset because the case before may have killed this same
        // turret.
        t.hp = t.previousHp = c.hp.front();
        t.deathPhase = Unit::Alive;
        t.explosionTime = 0.0f;
        for (std::size_t i = 1; i < c.hp.size(); ++i) {
            t.hp = c.hp[i];
            step();
        }
        // Further frames at unchanged hit points must not fire again.
        for (int more = 0; more < 10; ++more)
            step();
        // step() never updates projectiles, so the shots of all frames are still in the list and
        // can be counted in whole patterns.
        int shotsEach = ability(c.ability).pattern->n;
        EXPECT_EQ(projectilesOf(ability(c.ability)), c.activations * shotsEach) << c.what;
    }
}

TEST_F(AbilityTimingTest, ADamageAbilityActivatedEarlyIsActiveAndFlashes) {
    // "Reduce HP Small Activated By Dmg 1X" starts after 5 s and lasts 1 s: activated at
    // clock 1 its offset is negative, at clock 12 positive; both must act alike.
    for (float clock : {1.0f, 12.0f}) {
        givePair(16, -1);
        Ability& a = ability(16);
        Turret& t = turret(1, 3);
        setAbilityClock(clock - 0.01f);
        EXPECT_FALSE(abilityRules::isActive(a, t)) << clock;
        // A grey of -1 means there is no symbol to show; 0 is black and 1 is white.
        EXPECT_EQ(abilityRules::symbolGrey(a, t), -1.0f) << clock;
        setAbilityClock(clock);
        // Called directly instead of through a turret update, so the activation falls exactly on
        // the clock value set above.
        abilityRules::checkActivation(a, t, 50.0f, 0.0f);
        struct Later {
            float after;
            bool active;
            float grey;
        };
        for (Later later : {Later{0.0f, true, 1.0f}, Later{0.5f, true, 1.0f}, Later{1.1f, false, -1.0f}}) {
            setAbilityClock(clock + later.after);
            EXPECT_EQ(abilityRules::isActive(a, t), later.active) << clock << " + " << later.after;
            EXPECT_EQ(abilityRules::symbolGrey(a, t), later.grey) << clock << " + " << later.after;
        }
    }
}

TEST_F(AbilityTimingTest, TheSymbolBlinksInTheWarningAndStaysWhiteWhileActing) {
    givePair(0, 3);
    const Ability& shield = ability(0);
    const Turret& first = turretWithOrder(1, 1);  // no offset: warning from clock 0 to 1.5
    struct Case {
        float clock;
        float grey;
    };
    // In the warning the grey runs from 1 to 0 and back every half second: at 1.4 the phase is
    // 0.4, and |1 - 4 * 0.4| = 0.6. The shield acts from 1.5 to 5.25, so 5.2 is white and 5.3
    // shows nothing. The cycle repeats after 9, so 9.25 matches 0.25 and 10.6 matches 1.6.
    const Case cases[] = {
        {0.0f, -1.0f}, {0.1f, 0.6f}, {0.25f, 0.0f}, {0.5f, 1.0f},  {1.4f, 0.6f},
        {1.6f, 1.0f},  {5.2f, 1.0f}, {5.3f, -1.0f}, {9.25f, 0.0f}, {10.6f, 1.0f},
    };
    for (const Case& c : cases) {
        setAbilityClock(c.clock);
        EXPECT_NEAR(abilityRules::symbolGrey(shield, first), c.grey, 1e-4f) << "clock " << c.clock;
    }
    setAbilityClock(0.5f);
    EXPECT_EQ(abilityRules::symbolGrey(ability(3), turret(2, 1)), -1.0f) << "a damage ability not yet fired";
}

TEST_F(AbilityTimingTest, SymbolsAreDrawnInTheirFlatGreyAndNotOnAWreck) {
    givePair(0, -1);
    Ability& shield = ability(0);
    Turret& t = turretWithOrder(1, 1);
    struct Case {
        const char* what;
        float clock;
        bool wrecked;
        bool lit;
    };
    const Case cases[] = {
        {"blink at its dark point: flat black", 0.25f, false, false},
        {"blink at its bright point: flat white", 0.5f, false, true},
        {"active: flat white", 2.0f, false, true},
        {"past the explosion's midpoint: nothing", 2.0f, true, false},
    };
    for (const Case& c : cases) {
        // Clears the previous case's picture, so the coverage below comes from this symbol alone.
        gl.clear();
        setAbilityClock(c.clock);
        t.deathPhase = c.wrecked ? Unit::Exploding : Unit::Alive;
        t.explosionTime = c.wrecked ? 0.3f : 0.0f;
        abilityRules::drawSymbol(shield, t, 1.0f);
        // Black pixels add no red coverage, so unlit stands for a black symbol as well as for none
        // drawn.
        EXPECT_EQ(gl.redCoverage().count > 0, c.lit) << c.what;
    }
}

TEST_F(AbilityTimingTest, TheTutorialHearsOfGroupOneTimedActivationsThreeQuartersOfASecondAhead) {
    struct Case {
        const char* what;
        std::pair<int, int> pair;
        int trigger;
        std::vector<float> times;
    };
    // The notice comes 0.75 ahead on the ability clock, which is 1.5 round seconds at this level.
    // The first shield activation at 3 is announced at 1.5 and then every 18 seconds; the third
    // turret's at 12 is announced at 10.5.
    const Case cases[] = {
        {"index 4 turns first", {0, -1}, 13, {1.5f, 19.5f, 37.5f, 55.5f}},
        {"index 2 turns third", {0, -1}, 11, {10.5f, 28.5f, 46.5f}},
        {"group 2 is not told", {-1, 0}, 13, {}},
        {"damage abilities are not told", {3, -1}, 13, {}},
    };
    for (const Case& c : cases) {
        startTutorialStep(c.trigger);
        givePair(c.pair.first, c.pair.second);
        round().roundTimer = 0.0f;
        std::vector<float> times;
        TutorialStep& waiting = *TutorialState::shared().currentStep();
        while (round().roundTimer < 60.0f) {
            step();
            if (waiting.state == StepState::Delaying) {
                times.push_back(round().roundTimer);
                // Puts the step back to waiting so that it can hear the next notice; otherwise
                // only the first would be recorded.
                waiting.state = StepState::Waiting;
            }
        }
        ASSERT_EQ(times.size(), c.times.size()) << c.what;
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], frame) << c.what;
    }
}

TEST_F(AbilityTimingTest, EmpFrontWaitsUntilItsTurretFacesTheTarget) {
    givePair(7, -1);
    Ability& emp = ability(7);
    Turret& t = turretWithOrder(1, 1);  // activates at clock 5 + 1.5
    // Just short of the activation at clock 6.5, so the turret can pick a target and be turned
    // away before the ability comes due.
    setAbilityClock(6.45f);
    t.update(frame, frame);  // picks its target
    ASSERT_NE(t.targetShip, nullptr);
    t.angle = angleOf(t.targetShip->position - t.position) + pi;  // facing away
    bool fired = false, waited = false;
    for (int i = 0; i < 100 && !fired; ++i) {
        round().roundTimer += frame;
        t.update(frame, frame);
        // A negative value means the ability has not activated yet, so there is nothing to wait
        // for in this frame.
        if (t.lastCheckClock < 0.0f)
            continue;
        fired = projectilesOf(emp) > 0;
        if (!fired) {
            waited = true;
            // The activation has happened but the shot is held back: it stays pending until the
            // turret faces its target.
            EXPECT_TRUE(t.activationPending);
            EXPECT_EQ(abilityRules::symbolGrey(emp, t), 1.0f) << "white while it waits";
        }
    }
    ASSERT_TRUE(fired);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(t.aimed);
    EXPECT_FALSE(t.activationPending);
    EXPECT_EQ(projectilesOf(emp), 1);
    const Projectile* wave = nullptr;
    // The turrets may also have fired orbs, so the wave is found by its stun flag rather than by
    // its place in the list.
    for (const Projectile& p : round().projectiles)
        if (p.stuns)
            wave = &p;
    ASSERT_NE(wave, nullptr);
    // The ships are never updated in this test, so the target still stands where it was when the
    // wave left.
    Vec2 towards = normalizedOr(t.targetShip->position - t.position, Vec2{});
    EXPECT_NEAR(wave->direction.x, towards.x, 1e-3f);
    EXPECT_NEAR(wave->direction.y, towards.y, 1e-3f);
    EXPECT_EQ(wave->target, t.targetShip);
}
}
