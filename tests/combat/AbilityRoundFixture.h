#pragma once
#include <cmath>
#include <memory>

#include "combat/Ability.h"
#include "combat/AbilityCatalogue.h"
#include "combat/AbilityChooser.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "support/GlFixture.h"
#include "tutorial/TutorialState.h"

// A combat round as its set-up builds it, in a real GL context: the field below a 72-pixel
// top HUD, six ships on the left (three per group), the station's eight turrets on its rim,
// and the ability catalogue. The shared random generator starts from a fixed seed.
class AbilityRoundFixture : public GlFixture {
protected:
    static constexpr float pi = 3.1415927f;

    void SetUp() override {
        GlFixture::SetUp();
        RandomSource::shared().seed(20261218);
        GameRun::shared().selectDifficulty(0);
        resetTutorial();
        Settings::shared().abilityPool.clear();
        CombatRound& round = CombatRound::shared();
        round.clear();
        round.field = CombatField::make(72.0f, 190.0f);
        round.combatState = CombatState::Running;
        round.roundTimer = 0.0f;
        catalogue = std::make_unique<AbilityCatalogue>();
        placeShips();
        placeTurrets();
    }

    void TearDown() override {
        CombatRound::shared().clear();
        catalogue.reset();
        CombatPictures::release();
        resetTutorial();
        GameRun::shared().selectDifficulty(0);
        GlFixture::TearDown();
    }

    static void resetTutorial() {
        TutorialState& tutorial = TutorialState::shared();
        tutorial.tutorialRunning = false;
        tutorial.currentTutorial = nullptr;
        tutorial.currentStepIndex = 0;
        tutorial.tutorials.clear();
    }

    // Group 1 above the station's level, group 2 below, ship k = 0 nearest to it.
    void placeShips() {
        CombatRound& round = CombatRound::shared();
        float centreY = round.field.fieldCentreY;
        for (int group = 1; group <= 2; ++group) {
            float side = group == 1 ? 1.0f : -1.0f;
            for (int k = 0; k < 3; ++k) {
                Vec2 at{-0.9203704f, centreY + side * (static_cast<float>(k) * 0.23333333f + 0.23333333f)};
                std::string texture = group == 1 ? "Ship Group 1.png" : "Ship Group 2.png";
                int listPosition = static_cast<int>(round.ships.size());
                round.ships.push_back(std::make_unique<Ship>(at, texture, group, 3 - k, listPosition));
            }
        }
        for (std::unique_ptr<Ship>& ship : round.ships)
            ship->update(0.0f);  // measures the distance to the station centre
    }

    // Four turrets a group on the rim, group 1 on the upper half with index 4, 3, 2, 1 from
    // right to left, group 2 mirrored below.
    void placeTurrets() {
        CombatRound& round = CombatRound::shared();
        for (int group = 1; group <= 2; ++group) {
            for (int i = 0; i < 4; ++i) {
                float a = (static_cast<float>(i) * 0.25f + 0.125f) * pi * (group == 1 ? 1.0f : -1.0f);
                Vec2 at = round.field.stationCentre + fromAngle(a) * Turret::rimDistance;
                Vec2 label{46.0f * std::cos(a), 46.0f * std::sin(a) + round.field.fieldCentreY * 540.0f};
                std::string texture = group == 1 ? "Turret Group 1.png" : "Turret Group 2.png";
                round.turrets.push_back(std::make_unique<Turret>(at, label, texture, group, a, 4 - i));
            }
        }
    }

    static CombatRound& round() { return CombatRound::shared(); }
    static Ship& ship(int listPosition) { return *round().ships[static_cast<std::size_t>(listPosition)]; }
    static Turret& turret(int group, int index) {
        for (std::unique_ptr<Turret>& t : round().turrets)
            if (t->group == group && t->index == index)
                return *t;
        return *round().turrets.front();
    }
    // The turret of a group that takes the given turn in its group's activation order.
    static Turret& turretWithOrder(int group, int orderNumber) {
        for (std::unique_ptr<Turret>& t : round().turrets)
            if (t->group == group && t->orderNumber == orderNumber)
                return *t;
        return *round().turrets.front();
    }

    // Both groups' abilities by catalogue index (-1 for none), as a set-up gives them.
    void givePair(int group1, int group2) { AbilityChooser::assignPair(*catalogue, {group1, group2}, groupAbilities); }
    Ability& ability(int index) { return catalogue->at(index); }

    static void setDifficulty(int index) { GameRun::shared().selectDifficulty(index); }
    static float clockRate() { return GameRun::shared().level().abilityClockRate; }
    // Sets the round timer so that the ability clock shows `clock`.
    static void setAbilityClock(float clock) { round().roundTimer = clock / clockRate(); }

    // The projectiles made from an ability's template (the turret orbs are other pictures).
    int projectilesOf(const Ability& a) const {
        int count = 0;
        for (const Projectile& p : round().projectiles)
            if (a.projectileTemplate && p.sprite.texture == a.projectileTemplate->sprite.texture &&
                p.fullRadius == a.projectileTemplate->fullRadius)
                ++count;
        return count;
    }

    std::unique_ptr<AbilityCatalogue> catalogue;
    Ability* groupAbilities[2] = {nullptr, nullptr};
};
