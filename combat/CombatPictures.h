#pragma once
#include <memory>

#include "combat/Projectile.h"
#include "platform/SoundEffect.h"
#include "render/ImageRect.h"

// The pictures and sounds every unit of a kind shares: health bars, selection circle, warp,
// move line, burns, turret bases, shield and muzzle glow, the turret orbs, and the combat
// sounds. Made on first use with the GL context current, dropped by `release` (shutdown and
// tests, whose GL objects are gone afterwards).
struct CombatPictures {
    static CombatPictures& shared();
    static void release();

    CombatPictures();

    // Units.
    ImageRect healthBarGrey, healthBarRed, healthBarBlue;
    float healthBarLeftOffset = 0.0f;  // GL units from the unit's centre
    SoundEffect explosionSound{"Explosion.ogg", 0.225f};
    // Ships.
    ImageRect selectionCircle, warp, destinationMarker, moveLine, engineBurn;
    SoundEffect warpInSound{"Warp In.ogg", 0.4f}, warpOutSound{"Warp Out.ogg", 0.4f};
    SoundEffect laserSound[2] = {{"Laser Group 1.ogg", 0.1f}, {"Laser Group 2.ogg", 0.1f}};
    SoundEffect laserShieldSound[2] = {{"Laser Group 1 Shield Hit.ogg", 0.05f},
                                       {"Laser Group 2 Shield Hit.ogg", 0.05f}};
    // Turrets.
    ImageRect baseIntact, shield, muzzleGlow;
    ImageRect destroyedBases[3];
    Projectile orb, orbWithTail;  // templates; their damage follows the level at each turret made
    SoundEffect orbSound{"Energy Orb.ogg", 0.08f};
    // Projectiles and abilities.
    SoundEffect projectileExplosionSound{"Explosion.ogg", 0.0625f};
    SoundEffect abilitySound{"Ability Activate.ogg", 0.07f};
};
