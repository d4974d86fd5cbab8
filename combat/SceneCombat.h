#pragma once
#include "combat/AbilityCatalogue.h"
#include "combat/AbilityChooser.h"
#include "combat/CombatCommands.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "render/ImageRect.h"
#include "render/ImageRing.h"
#include "ui/SceneWithTopHud.h"

// The combat screen. Each time the player enters a star-map point the run sets the round to
// Setup and switches here; the scene then builds a fresh round (six ships, eight turrets, the
// two groups' abilities), waits until every ship has an attack and a move order, and runs it
// until every turret is destroyed (back to the star map, or victory at the exit) or the player
// runs out of lives or ships (defeat). It draws the whole field.
class SceneCombat : public SceneWithTopHud {
public:
    static constexpr float tutorialTimerMark = 7.5f;
    // "Attack Circle.png" is fully transparent inside this fraction of its radius (its glow
    // begins at 0.85), so the ring is drawn without its middle.
    static constexpr float attackCircleClearRadius = 0.8f;

    SceneCombat();
    ~SceneCombat() override;

    bool update(float dt) override;
    void draw() override;
    int onMouse(float x, float y, MouseAction action) override;
    // The top strip and a tutorial message on screen.
    bool pointerOnHud(float x, float y) const override;
    void updateBackdrop(float dt, bool drifting) override;
    void onTransitionedOut() override;

    // A fresh round: ships, turrets and the groups' abilities.
    void setUpRound();
    // Every turret is destroyed: the round ends in victory.
    void endRound();
    // The group keys and Q, from the key handler whatever scene is current.
    void selectGroup(int group);
    void stopSelected();

    // The warp mode of the ships: the current transition step's sound code, Normal without one.
    WarpMode warpMode() const;

    ImageRect stationImage;
    ImageRing attackCircleImage;
    CombatCommands commands;
    float roundEndTime = 0.0f;
    AbilityCatalogue abilityCatalogue;
    Ability* groupAbilities[2] = {nullptr, nullptr};
    AbilityChooser chooser;

private:
    void runningFrame(float dt);
    void updateShips(float dt);
    void shipLost(Ship& ship);
    void updateTurrets(float dtGame, float dtVisual);
    void updateProjectiles(float dt);
    bool victoryReached() const;
    bool everyShipOrdered() const;
    void addTransitions();
    void drawProjectiles(bool zones, float alpha);

    bool roundDecided = false;  // victory or defeat has been settled: no further ship loss counts
};
