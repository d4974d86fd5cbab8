#pragma once
#include <gtest/gtest.h>

#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "starmap/GameRun.h"
#include "support/GlFixture.h"

// A combat field as the round lays it out (the top HUD 72 pixels high, the station 190 wide),
// with units made on demand, in a real GL context. The round, the pictures and the game run
// are put back afterwards.
class CombatFixture : public GlFixture {
protected:
    explicit CombatFixture(GlTestContext::Target target = GlTestContext::Target::Offscreen) : GlFixture(target) {}

    void SetUp() override {
        GlFixture::SetUp();
        RandomSource::shared().seed(11);
        CombatRound& round = CombatRound::shared();
        round.clear();
        round.field = CombatField::make(72.0f, 190.0f);
        round.combatState = CombatState::Running;
        round.roundTimer = 0.0f;
        GameRun::shared().difficultyIndex = 0;
    }
    void TearDown() override {
        CombatRound::shared().clear();
        CombatPictures::release();
        GameRun::shared().difficultyIndex = 0;
        GlFixture::TearDown();
    }

    // A ship at (x, y) GL units.
    Ship& addShip(float x, float y, int group = 1, int index = 1) {
        CombatRound& round = CombatRound::shared();
        int place = static_cast<int>(round.ships.size());
        round.ships.push_back(std::make_unique<Ship>(Vec2{x, y}, "Ship Group 1.png", group, index, place));
        return *round.ships.back();
    }
    // Turret i (0 to 3) of a group on the station's rim, as the round places them.
    Turret& addTurret(int group, int i) {
        CombatRound& round = CombatRound::shared();
        float a = (i * 0.25f + 0.125f) * 3.1415927f * (group == 1 ? 1.0f : -1.0f);
        Vec2 at = round.field.stationCentre + fromAngle(a) * Turret::rimDistance;
        round.turrets.push_back(std::make_unique<Turret>(at, Vec2{0, 0}, "Turret Group 1.png", group, a, 4 - i));
        return *round.turrets.back();
    }
    static const CombatField& field() { return CombatRound::shared().field; }
    // The point at `distance` from the station centre, at `angle` radians.
    static Vec2 aroundStation(float distance, float angle) {
        return field().stationCentre + fromAngle(angle) * distance;
    }
    // Advances every present unit and projectile as the running round does.
    static void stepRound(float dt) {
        CombatRound& round = CombatRound::shared();
        round.roundTimer += dt;
        for (auto& ship : round.ships)
            if (ship->removal != Unit::Removed)
                ship->update(dt);
        for (auto& turret : round.turrets)
            if (turret->removal != Unit::Removed)
                turret->update(dt, dt);
        for (Projectile& p : round.projectiles)
            p.update(dt, false);
        round.projectiles.erase(std::remove_if(round.projectiles.begin(), round.projectiles.end(),
                                               [](const Projectile& p) { return p.finished; }),
                                round.projectiles.end());
    }
};
