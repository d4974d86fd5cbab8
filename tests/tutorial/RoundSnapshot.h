/*
 * Copies the state of the shared combat round and of one CombatCommands when constructed, so that
 * a test can take one snapshot before an input or a frame, another after it, and compare the two
 * with ==. Ships, turrets and projectiles are matched by their place in the round's lists, without
 * looking at group or index.
 */
#pragma once
#include <vector>

#include "combat/CombatCommands.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"

// Everything of a round that a command or a running frame changes, to show that an action or
// a held frame changed nothing.
struct RoundSnapshot {
    struct ShipState {
        Vec2 position, destination;
        float angle, hp;
        bool hasMoveOrder, selected;
        // Compared by address and never dereferenced here, so a snapshot may outlive the turret.
        const Turret* target;
        bool operator==(const ShipState& o) const {
            return position == o.position && destination == o.destination && angle == o.angle && hp == o.hp &&
                   hasMoveOrder == o.hasMoveOrder && selected == o.selected && target == o.target;
        }
    };

    explicit RoundSnapshot(const CombatCommands& commands)
        : selection(commands.selectedShips.begin(), commands.selectedShips.end()), dragButton(commands.dragButton),
          roundTimer(CombatRound::shared().roundTimer), projectiles(CombatRound::shared().projectiles.size()) {
        for (const Projectile& p : CombatRound::shared().projectiles)
            projectilePositions.push_back(p.position);
        // The braces fill ShipState in declaration order, so a field added or moved there has to
        // be matched here.
        for (const auto& s : CombatRound::shared().ships)
            ships.push_back(
                {s->position, s->moveDestination, s->angle, s->hp, s->hasMoveOrder, s->selected, s->attackTarget});
        for (const auto& t : CombatRound::shared().turrets) {
            turretHp.push_back(t->hp);
            turretAngles.push_back(t->angle);
        }
    }
    // Floats are compared exactly, so a timer that runs on by a single frame already makes two
    // snapshots differ.
    bool operator==(const RoundSnapshot& o) const {
        return ships == o.ships && selection == o.selection && dragButton == o.dragButton &&
               roundTimer == o.roundTimer && projectiles == o.projectiles &&
               projectilePositions == o.projectilePositions && turretHp == o.turretHp && turretAngles == o.turretAngles;
    }

    std::vector<ShipState> ships;
    std::vector<const Ship*> selection;
    int dragButton;
    float roundTimer;
    std::size_t projectiles;
    std::vector<Vec2> projectilePositions;
    std::vector<float> turretHp, turretAngles;
};
