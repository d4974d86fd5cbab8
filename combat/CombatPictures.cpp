/*
 * Builds one process-wide set of combat pictures and sounds on the first call to shared, then
 * returns that same set until release destroys it. References taken earlier must not be used after
 * release; the next shared call builds a new set. The constructor creates the pictures through one
 * helper and the two orb templates through another, then places the health bars from the grey
 * bar's width.
 */
#include "combat/CombatPictures.h"

#include "platform/ProcessWide.h"
#include "render/Coordinates.h"

namespace {
const Color white{1, 1, 1, 1};

std::unique_ptr<CombatPictures>& instance() { return processWide<std::unique_ptr<CombatPictures>>(); }

ImageRect picture(const char* name, AnchorMode anchor, float width = 0, float height = 0, Color color = white) {
    return ImageRect(name, width, height, anchor, 0, 0, color, 0);
}

// The orbs share size, speed and hit behaviour; only image, aspect and homing rate differ, and the
// tailed orb gets a homing rate of zero.
ProjectileType orbType(const char* image, float aspect, float homingRate) {
    ProjectileType type;
    type.image = image;
    type.fullRadius = 0.008333334f;
    type.aspect = aspect;
    type.speed = 0.58148146f;
    type.homingRate = homingRate;
    type.aimWobble = true;
    type.explodesOnHit = true;
    type.hitsAnyShip = false;
    type.hasExplosionPicture = true;
    return type;
}
}

CombatPictures& CombatPictures::shared() {
    if (!instance())
        instance() = std::make_unique<CombatPictures>();
    return *instance();
}

void CombatPictures::release() { instance().reset(); }

CombatPictures::CombatPictures()
    : healthBarGrey(picture("Health Bar Grey.png", AnchorMode::LeftCenter)),
      healthBarRed(picture("Health Bar Red.png", AnchorMode::LeftCenter)),
      healthBarBlue(picture("Health Bar Blue.png", AnchorMode::LeftCenter)),
      selectionCircle(picture("Ship Selection Circle.png", AnchorMode::Center, 72, 72)),
      warp(picture("Warp In Out.png", AnchorMode::Center)),
      destinationMarker(picture("Green Target.png", AnchorMode::Center)),
      moveLine(picture("Green Line With Glow.png", AnchorMode::LeftCenter)),
      engineBurn(picture("Engine Burn.png", AnchorMode::LeftCenter)),
      baseIntact(picture("Turret Base Intact.png", AnchorMode::Center, 56, 56)),
      shield(picture("Shield Image.png", AnchorMode::Center, 77, 61.600002f, Color{0, 1, 1, 1})),
      muzzleGlow(picture("Turret End.png", AnchorMode::Center)),
      destroyedBases{picture("Turret Base Destroyed 1.png", AnchorMode::Center, 99.166664f, 99.166664f),
                     picture("Turret Base Destroyed 2.png", AnchorMode::Center, 99.166664f, 99.166664f),
                     picture("Turret Base Destroyed 3.png", AnchorMode::Center, 99.166664f, 99.166664f)},
      orb(orbType("Energy Orb Red.png", 1.0f, 7.0f)),
      orbWithTail(orbType("Energy Orb Red with Tail.png", 1.67f, 0.0f)) {
    // The bars are anchored at their left edge, so starting half a width left of the unit centres
    // them. Half the width times two GL units per reference height leaves width over height: at
    // height 1080, a 108-pixel bar starts at -0.1.
    healthBarLeftOffset = -static_cast<float>(healthBarGrey.width) / coords::referenceHeight;
}
