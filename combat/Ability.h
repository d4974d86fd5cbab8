#pragma once
#include <memory>
#include <string>

#include "combat/Projectile.h"
#include "combat/RandomConstrained.h"
#include "render/ImageRect.h"

class Ship;

// What an ability does when it activates (or while it is active).
enum class AbilityKind {
    Pattern = 0,
    FrontShot = 1,
    Shield = 2,
    GroupSwitch = 3,
    WeaponSpeedUp = 4,
    TargetLowHp = 5,
    TargetPattern = 6
};

// When an ability activates: on the ability clock (the four turrets of the group taking turns
// in order, in random order, randomly staggered, or all at once) or when a turret's hit
// points cross thresholds (once at 0, or at half and at 0).
enum class ActivationCode {
    TimerOrdered = 0,
    TimerRandomOrder = 10,
    TimerRandomStaggered = 11,
    TimerAllAtOnce = 20,
    DamageOnce = 30,
    DamageTwice = 40,
};

// One entry of the ability catalogue: a plain record that the catalogue owns and the turrets
// of a group refer to for a round. Times are on the ability clock; spreads are radians.
struct Ability {
    AbilityKind kind = AbilityKind::Pattern;
    ImageRect symbol;
    ActivationCode activationCode = ActivationCode::TimerOrdered;
    float startDelay = 0.0f, period = 0.0f, duration = 0.0f;
    std::shared_ptr<Projectile> projectileTemplate;
    bool sweepTargeting = false;
    std::shared_ptr<RandomConstrained> pattern;
    bool groupWide = false, needsAim = false;
    float hitSpread = 0.0f, missSpreadMin = 0.0f, missSpreadMax = 0.0f;
    float lastSoundClock = -1.0f;  // the ability-clock value of the latest activation sound
    int soundsAtClock = 0;
    std::string name;
    ImageRect activationPicture;  // frame 0 for timer codes, frame 1 for damage codes
    Ship* sweepTarget = nullptr;  // the ship the latest sweep aimed at; forgotten at every set-up

    bool isDamageCode() const {
        return activationCode == ActivationCode::DamageOnce || activationCode == ActivationCode::DamageTwice;
    }
    bool isTimerCode() const { return !isDamageCode(); }
};
