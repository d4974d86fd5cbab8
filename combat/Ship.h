#pragma once
#include <vector>

#include "combat/EngineBurn.h"
#include "combat/HitShape.h"
#include "combat/Unit.h"

class Turret;

// Whether a laser shot hurt its turret or was taken by a shield that healed it instead.
enum class ShotResult { Hit = 0, Absorbed = 1 };

// How a ship's body is shown while the combat scene opens or closes: not yet, warping in,
// normally, warping out (the values are the transition steps' sound codes).
enum class WarpMode { Hidden = 0, WarpIn = 1, Normal = 2, WarpOut = 3 };

// One of the player's six ships. Once it has orders it acts on its own: it flies to its
// destination, drifts out of crowds, faces its target turret, fires its laser inside the
// attack circle, picks the nearest turret when its own dies, and suffers stuns and
// reduce-HP effects. It draws in three layers (move line; body and burns; beam).
class Ship : public Unit {
public:
    enum class EffectState { None = 0, Stunned = 1, StunImmune = 2 };

    static constexpr float shipRadius = 0.083333336f;  // to the health bar, 45 reference pixels
    static constexpr float laserDamage = 19.2f;        // 2.4 × 8 against a turret of its own group
    static constexpr float fireInterval = 2.0f;
    static constexpr float beamSeconds = 0.3f;
    static constexpr float stunSeconds = 13.0f;  // times the level's stun scale
    static constexpr float stunImmuneSeconds = 3.0f;
    static constexpr float reduceHpSeconds = 13.0f;
    static constexpr float lowHpMark = 72.0f;  // the tutorial's low-health trigger

    // listPosition: the ship's place in the round's ship list, for fanning out.
    Ship(Vec2 position, const std::string& texture, int group, int index, int listPosition);

    float centreDistance() const override { return distanceToCentre; }
    float previousCentreDistance() const override { return previousDistanceToCentre; }
    Unit* target() const override;

    // A move order to `destination` (kept inside the field).
    void moveTo(Vec2 destination);
    // Lights the burns that push the ship along `direction`.
    void thrust(Vec2 direction);
    // Braking flames against the current move unless it has only just been given.
    void brake();
    // Ends the move order and the thrust.
    void stop();
    void takeDamage(float amount, bool stun, bool reduceHp);
    void update(float dt);
    // Layer 0: move line and destination; 1: selection circle, body, burns; 2: beam and impact.
    void drawLayer(float fieldAlpha, float overlayAlpha, WarpMode warp, float transitionTime, int layer);
    void drawShipHealthBar(float alpha);
    bool isStunned() const { return effectState == EffectState::Stunned && effectTime > 0.0f; }
    bool hasOrders() const { return attackTarget && hasMoveOrder; }

    Turret* attackTarget = nullptr;
    Vec2 moveDestination, moveDirection;
    bool hasMoveOrder = false, newMoveOrder = false;
    float moveSpeed = 0.10862963f, separationSpeed = 0.10862963f;
    combat::HitShape hitShape;
    bool selected = false;
    ImageRect beamImage;
    ShotResult lastShotResult = ShotResult::Hit;
    Vec2 muzzleOffset{0.045833334f, 0.0f};
    float cooldown = 0.0f;
    float incomingDamage = 0.0f;
    std::unique_ptr<ImageRect> impactAnimation;
    Vec2 beamStart, beamEnd;
    float beamLength = 0.0f, beamAngle = 0.0f;
    float damageTakenFactor = 1.0f;
    float effectTime = 0.0f;
    EffectState effectState = EffectState::None;
    std::vector<float> reduceHpTimers;
    EngineBurn engineBurns[8];
    Vec2 thrustDirection;
    bool thrusting = false;
    float thrustTime = 0.0f, thrustAlpha = 0.0f;
    int listPosition = 0;

private:
    bool updateEffect(float dt);
    void moveStep(float dt);
    Vec2 separationDirection() const;
    void retarget();
    void fadeThrust(float dt);
    void fireStep(float dt, bool stunned);
    void fire();
    void updateReduceHp(float dt);
    void drawBody(float fieldAlpha, WarpMode warp, float transitionTime);
    void drawBurns(float alpha);

    float distanceToCentre = 0.0f, previousDistanceToCentre = 0.0f;
};
