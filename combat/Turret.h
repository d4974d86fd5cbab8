#pragma once
#include "combat/Ability.h"
#include "combat/Ship.h"
#include "combat/Unit.h"
#include "render/TextLine.h"

// One of the station's eight gun turrets, four of group 1 on the upper rim and four of group 2
// on the lower. It picks a ship, turns to it and fires homing orbs in bursts of two; ship
// lasers hurt it unless its ability's shield takes them; it explodes into a wreck.
class Turret : public Unit {
public:
    static constexpr float turretRadius = 0.053703703f;  // to the health bar, 29 reference pixels
    static constexpr float rimDistance = 0.17592593f;    // from the station centre, 95 pixels
    static constexpr float muzzleDistance = 0.058333334f;
    static constexpr float burstInterval = 2.0f;
    static constexpr float shotInterval = 0.2f;
    static constexpr int shotsPerBurst = 2;
    static constexpr float retargetSeconds = 0.5f;
    static constexpr float speedUpFactor = 5.0f;
    static constexpr float holdFireAfter = 4.0f;  // seconds of round time on hold-fire levels

    // labelAnchorPx: where the order label sits, in reference pixels.
    Turret(Vec2 position, Vec2 labelAnchorPx, const std::string& texture, int group, float placementAngle, int index);

    Unit* target() const override;
    // dtGame moves the fight (0 before the round starts), dtVisual the hit flash.
    void update(float dtGame, float dtVisual);
    ShotResult takeDamage(float amount);
    void draw(float alpha);
    void drawTurretHealthBar(float alpha);

    // Whether some ship with hit points is strictly inside the attack circle.
    static bool anyShipInsideCircle();
    // Whether its ability is of that kind and active now.
    bool abilityActiveOfKind(AbilityKind kind) const;

    int destroyedBase = 0;  // which of the three wreck pictures
    TextLine orderLabel;
    bool labelVisible = false;  // shown while the turret carries an ability
    float retargetDelay = 0.0f;
    float burstTimer = 0.0f, shotTimer = 0.0f;
    int shotsLeft = shotsPerBurst;
    int orderNumber = 1;
    float previousHp = maxHp;
    float activationOffset = 0.0f;
    bool activated = false;  // a damage ability has fired on this turret this round
    bool abilityActive = false, activationPending = false;
    Ability* ability = nullptr;
    float lastCheckClock = -1.0f;
    float previousCheckClock = -1.0f;  // the ability clock at the latest activation check
    Ship* targetShip = nullptr;
    float hitFlash = 0.0f;
    float chargeTime = 0.0f, chargeGlow = 0.0f;
    bool muzzleGlowOn = false;
    float baseAngle = 0.0f;

private:
    void updateHitFlash(float dtVisual);
    void updateMuzzleGlow(float dtGame);
    void chooseTarget(float dtGame);
    Ship* nearestShip() const;
    void fireStep(float dtGame);
};
