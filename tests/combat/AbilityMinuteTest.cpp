#include "AbilityRoundFixture.h"
#include "support/GlFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const float frame = 0.05f;
const float minute = 60.0f;

// Every ability on both groups through a minute of a round in which the six ships fly into
// the attack circle and fire at the turrets: the abilities activate, nothing ends up
// nowhere, and every projectile is gone in the end.
class AbilityMinuteTest : public AbilityRoundFixture {
protected:
    struct Outcome {
        bool activated = false;
        int projectiles = 0;  // made from the ability's template
        bool sound = true;    // positions finite, hit points in range
        bool drained = false;
    };

    void freshRound() {
        round().clear();
        round().roundTimer = 0.0f;
        placeShips();
        placeTurrets();
    }

    // Each ship attacks the turret of its own group with its own index and moves to a point
    // inside the circle on its side of the station.
    void giveOrders() {
        for (std::unique_ptr<Ship>& s : round().ships) {
            s->attackTarget = &turret(s->group, s->index);
            float side = s->group == 1 ? 1.0f : -1.0f;
            s->moveTo(round().field.stationCentre + Vec2{-0.45f, side * 0.1f * static_cast<float>(s->index)});
        }
    }

    static bool unitSound(const Unit& u) {
        return isFinite(u.position) && std::isfinite(u.hp) && u.hp <= Unit::maxHp &&
               (u.hp > 0.0f || u.deathPhase != Unit::Alive);
    }

    static void updateProjectiles() {
        std::vector<Projectile>& list = round().projectiles;
        for (Projectile& p : list)
            p.update(frame, false);
        list.erase(std::remove_if(list.begin(), list.end(), [](const Projectile& p) { return p.finished; }),
                   list.end());
    }

    bool anyActivated(const Ability& a) const {
        for (const std::unique_ptr<Turret>& t : round().turrets)
            if (t->ability == &a && (a.isDamageCode() ? t->activated : t->lastCheckClock >= 0.0f))
                return true;
        return false;
    }

    bool madeFrom(const Ability& a, const Projectile& p) const {
        return a.projectileTemplate && p.sprite.texture == a.projectileTemplate->sprite.texture &&
               p.fullRadius == a.projectileTemplate->fullRadius;
    }

    // The running frame of the round: ships, turrets, projectiles.
    Outcome play(int abilityIndex) {
        freshRound();
        givePair(abilityIndex, abilityIndex);
        giveOrders();
        const Ability& a = ability(abilityIndex);
        Outcome outcome;
        while (round().roundTimer < minute) {
            round().roundTimer += frame;
            for (std::unique_ptr<Ship>& s : round().ships)
                if (s->removal != Unit::Removed) {
                    s->update(frame);
                    outcome.sound &= unitSound(*s);
                }
            std::size_t before = round().projectiles.size();
            for (std::unique_ptr<Turret>& t : round().turrets)
                if (t->removal != Unit::Removed) {
                    t->update(frame, frame);
                    outcome.sound &= unitSound(*t);
                }
            for (std::size_t i = before; i < round().projectiles.size(); ++i)
                outcome.projectiles += madeFrom(a, round().projectiles[i]);
            updateProjectiles();
            for (const Projectile& p : round().projectiles)
                outcome.sound &= isFinite(p.position) && std::isfinite(p.radius);
        }
        outcome.activated = anyActivated(a);
        for (float drain = 0.0f; drain < minute && !round().projectiles.empty(); drain += frame)
            updateProjectiles();
        outcome.drained = round().projectiles.empty();
        return outcome;
    }
};

TEST_F(AbilityMinuteTest, EveryAbilityActsThroughAMinuteOfARound) {
    for (int difficulty : {0, 10}) {
        setDifficulty(difficulty);
        std::printf("Projectiles made by each ability in a minute on both groups, difficulty %d\n", difficulty);
        for (int i = 0; i < AbilityCatalogue::size; ++i) {
            Outcome outcome = play(i);
            const std::string& name = ability(i).name;
            EXPECT_TRUE(outcome.activated) << name << ", difficulty " << difficulty;
            EXPECT_TRUE(outcome.sound) << name << ", difficulty " << difficulty;
            EXPECT_TRUE(outcome.drained) << name << ", difficulty " << difficulty;
            if (ability(i).projectileTemplate) {
                EXPECT_GT(outcome.projectiles, 0) << name << ", difficulty " << difficulty;
            }
            std::printf("  %2d %-38s %4d\n", i, name.c_str(), outcome.projectiles);
        }
    }
}
}
