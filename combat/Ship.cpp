/*
 * Runs a ship through each combat step and draws it. The update settles the stun state first,
 * because movement, retargeting and firing depend on it; Unit's turning and death explosion come
 * last. Orders and engine flames share hasMoveOrder, newMoveOrder and thrusting, so brake has to
 * be called before stop clears them. A shot stores its beam's geometry and colour, and the drawing
 * code replays them by the time since the shot, worked out from cooldown. The field, the other
 * ships and the turrets are reached through the shared CombatRound.
 */
#include "combat/Ship.h"

#include "combat/Ability.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/Turret.h"
#include "render/Coordinates.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialState.h"

#include <algorithm>
#include <cmath>

namespace {
using coords::pi;
const Color white{1, 1, 1, 1};
const Color red{1, 0, 0, 1};
const float shipExplosionPx = 108.0f;
const float crowdDistance = 0.13333334f;       // 72 reference pixels
const float stationCrowdMargin = 0.06666667f;  // 36 reference pixels
const float beamShortOfCentre = 0.04011181f;   // 21.66 reference pixels
const float thrustHold = 0.34906587f;          // 20 degrees
// Both are compared with the time left: the flames are at full strength for the first 0.125 s,
// while more than 0.375 s remain, then fade out.
const float thrustSeconds = 0.5f, thrustFullFor = 0.375f;
const float stunBlinkPeriod = 1.0f, immuneBlinkPeriod = 0.33f;
const float warpSeconds = 1.5f;

// The eight burns as (direction, position) in reference pixels of the ship's own frame.
const float burnTable[8][4] = {
    // clang-format off
    {0, 1, -10, 28}, {0, 1, 10, 22},   {0, -1, -10, -28}, {0, -1, 10, -22},
    {-1, 0, -30, 11}, {-1, 0, -30, -11}, {1, 0, 30, 11},   {1, 0, 30, -11},
    // clang-format on
};

ImageRect beamFor(int group) {
    return group == 1 ? ImageRect("Laser Beam Single Blue.png", 0, 12, AnchorMode::LeftCenter, 0, 0, white, 0)
                      : ImageRect("Laser Beam Double Blue.png", 0, 15, AnchorMode::LeftCenter, 0, 0, white, 0);
}

float glWidth(const ImageRect& image) { return coords::toGL(image.width); }
}

Ship::Ship(Vec2 startPosition, const std::string& texture, int shipGroup, int shipIndex, int placeInList)
    : Unit(startPosition, texture, shipGroup, shipIndex, shipRadius, shipExplosionPx),
      hitShape(combat::HitShape::shipHull()), beamImage(beamFor(shipGroup)),
      impactAnimation(std::make_unique<ImageRect>(explosionFrameNames(), 26, 26, 0, 0, white, 0)),
      listPosition(placeInList) {
    reduceHpTimers.reserve(16);
    for (int i = 0; i < 8; ++i)
        engineBurns[i] = {
            {burnTable[i][0], burnTable[i][1]}, {coords::toGL(burnTable[i][2]), coords::toGL(burnTable[i][3])}, 0.0f};
}

Unit* Ship::target() const { return attackTarget; }

// The direction is worked out once here and moveStep follows it without aiming again. An order to
// the ship's own position gives a zero direction, which the next moveStep treats as arrived.
// newMoveOrder stays set until that step, which uses it to light the engines.
void Ship::moveTo(Vec2 destination) {
    hasMoveOrder = true;
    newMoveOrder = true;
    moveDestination = CombatRound::shared().field.clamp(destination);
    moveDirection = normalizedOr(moveDestination - position, Vec2{});
}

void Ship::brake() {
    if (hasMoveOrder && !newMoveOrder)
        thrust(-moveDirection);
}

void Ship::stop() {
    hasMoveOrder = false;
    thrusting = false;
}

void Ship::thrust(Vec2 direction) {
    // The unsigned angle between the two directions, 0 to pi. A request within 20 degrees of the
    // burning direction is dropped so the flames don't restart; braking reverses the direction by
    // 180 degrees and gets through.
    float between = std::fabs(std::atan2(cross(direction, thrustDirection), dot(direction, thrustDirection)));
    if (thrusting && between <= thrustHold)
        return;
    thrustDirection = direction;
    // Burn directions are in the ship's own frame, so the wanted direction is turned into it
    // first.
    Vec2 local = rotated(direction, -angle);
    for (EngineBurn& burn : engineBurns) {
        // A flame points away from the push it gives, hence the minus. For a push straight ahead,
        // local is (1, 0): the two burns with direction (-1, 0) get 1.25 and the other six stay
        // dark.
        float intensity = -dot(local, burn.direction);
        burn.intensity = intensity > 0.15f ? intensity * 1.25f : 0.0f;
    }
    thrustTime = thrustSeconds;
    // This flag outlasts the flames: once they have faded, the same direction lights nothing until
    // stop clears it.
    thrusting = true;
}

void Ship::takeDamage(float amount, bool stun, bool reduceHp) {
    float before = hp;
    // The hit is scaled by effects already running; a reduce-HP effect it brings with it counts
    // only from the next hit.
    changeHp(-amount * damageTakenFactor);
    // A stun landing on a stunned or immune ship is ignored, so stuns neither stack nor extend
    // each other.
    if (stun && effectState == EffectState::None) {
        effectState = EffectState::Stunned;
        effectTime = stunSeconds * GameRun::shared().level().stunScale;
        if (hasMoveOrder) {
            // The order is restarted from where the stun caught the ship.
            brake();
            stop();
            // Restarting sets newMoveOrder again. No moveStep runs during the stun, so the flag
            // survives it and the engines relight when the ship is free.
            moveTo(moveDestination);
        }
    }
    if (reduceHp) {
        reduceHpTimers.push_back(reduceHpSeconds);
        // Raised at once so that further hits before the next updateReduceHp already count it;
        // that method then rebuilds the factor from the timers.
        damageTakenFactor += 0.5f;
    }
    // Only the hit that crosses the mark signals, such as one from 80 to 70; a hit that starts at
    // or below it does not.
    if (before > lowHpMark && hp <= lowHpMark)
        signalTrigger(stepTrigger::shipHurt);
}

void Ship::update(float dt) {
    bool stunned = updateEffect(dt);
    if (!stunned)
        moveStep(dt);
    if (!stunned && dt > 0.0f)
        retarget();
    fadeThrust(dt);
    fireStep(dt, stunned);
    updateReduceHp(dt);
    // Turning comes after firing, so fireStep works with the angle and aim left by the previous
    // update.
    updateUnit(dt, stunned);
}

// Stunned, then immune to stuns for three seconds, then free again.
bool Ship::updateEffect(float dt) {
    if (effectState == EffectState::None)
        return false;
    effectTime -= dt;
    if (effectTime > 0.0f)
        return effectState == EffectState::Stunned;
    if (effectState == EffectState::Stunned) {
        effectState = EffectState::StunImmune;
        // Adding keeps the overshoot: a stun that ends at -0.02 leaves 2.98 seconds of immunity.
        // The ship already counts as free in this same update.
        effectTime += stunImmuneSeconds;
    } else {
        effectState = EffectState::None;
        effectTime = 0.0f;
    }
    return false;
}

void Ship::moveStep(float dt) {
    const CombatField& field = CombatRound::shared().field;
    previousDistanceToCentre = distanceToCentre;
    if (hasMoveOrder) {
        float step = dt * moveSpeed;
        // Distance left, measured along the fixed direction. It turns negative if the ship is past
        // the destination, which also counts as arrival.
        float remaining = dot(moveDirection, moveDestination - position);
        if (step > remaining) {
            brake();  // arrived: braking flames, and the ship stays where it is
            stop();
        } else {
            // The clamp keeps the ship in the field.
            position = field.clamp(position + moveDirection * step);
            if (newMoveOrder)
                thrust(moveDirection);
        }
    } else {
        Vec2 drift = separationDirection();
        if (!(drift == Vec2{}))
            position = field.clamp(position + drift * (dt * separationSpeed));
    }
    // Cleared only after the step has used it; from now on brake shows flames for this order.
    newMoveOrder = false;
    distanceToCentre = distance(position, field.stationCentre);
    // A previous distance of 0 is taken as not yet measured, so the first step can't signal a
    // departure.
    if (previousDistanceToCentre != 0.0f && distanceToCentre > CombatField::attackRadius &&
        previousDistanceToCentre <= CombatField::attackRadius)
        signalTrigger(stepTrigger::shipLeftCircle);
}

// Away from the mean of the crowd around the ship (the other living ships within 72 pixels
// and the station when close to it); ships stacked on one point fan out by list position.
Vec2 Ship::separationDirection() const {
    const CombatRound& round = CombatRound::shared();
    // The ship counts itself in the mean. With one neighbour 0.1 to its right the mean lies 0.05
    // to the right, and the result points left.
    Vec2 sum = position;
    int count = 1;
    for (const std::unique_ptr<Ship>& other : round.ships)
        if (other.get() != this && other->hp > 0.0f && distance(other->position, position) < crowdDistance) {
            sum = sum + other->position;
            ++count;
        }
    if (distance(position, round.field.stationCentre) < round.field.stationRadius + stationCrowdMargin) {
        sum = sum + round.field.stationCentre;
        ++count;
    }
    if (count < 2)
        return {};
    Vec2 mean = sum / static_cast<float>(count);
    float d = distance(position, mean);
    // Too close to the mean for a usable direction, and dividing by d could divide by zero. With
    // six ships, list position 1 heads off at 60 degrees and position 2 at 120, so stacked ships
    // part.
    if (d < 0.1f * separationSpeed) {
        float shipCount = static_cast<float>(std::max<std::size_t>(1, round.ships.size()));
        return fromAngle(static_cast<float>(listPosition) / shipCount * 2.0f * pi);
    }
    return (position - mean) / d;
}

// A ship whose turret is gone takes the nearest living turret (the earlier one on a tie).
void Ship::retarget() {
    if (attackTarget && attackTarget->hp > 0.0f)
        return;
    Turret* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const std::unique_ptr<Turret>& turret : CombatRound::shared().turrets) {
        if (turret->hp <= 0.0f)
            continue;
        float d = distance(turret->position, position);
        if (!nearest || d < nearestDistance) {
            nearest = turret.get();
            nearestDistance = d;
        }
    }
    // The old aim says nothing about a new turret, so fireStep must wait until the ship is aimed
    // again. With no living turret left the target becomes null.
    if (nearest != attackTarget)
        aimed = false;
    attackTarget = nearest;
}

void Ship::fadeThrust(float dt) {
    if (thrustTime <= 0.0f)
        return;
    thrustTime -= dt;
    if (thrustTime <= 0.0f) {
        thrustTime = 0.0f;
        thrustAlpha = 0.0f;
    } else {
        // With 0.1875 s left the flames are at half strength.
        thrustAlpha = thrustTime > thrustFullFor ? 1.0f : thrustTime / thrustFullFor;
    }
}

void Ship::fireStep(float dt, bool stunned) {
    // The cooldown also runs while stunned. Stopping at exactly 0 is what lets the test for
    // equality below work.
    if (cooldown > 0.0f)
        cooldown = std::max(0.0f, cooldown - dt);
    const CombatField& field = CombatRound::shared().field;
    if (hp > 0.0f && cooldown == 0.0f && !stunned && attackTarget && attackTarget->hp > 0.0f &&
        distance(position, field.stationCentre) <= CombatField::attackRadius && aimed)
        fire();
    // Right after a shot cooldown is 2, so this is 0. On a ship that is ready to fire it is 2,
    // well past the beam's 0.3 s.
    float sinceShot = fireInterval - cooldown;
    if (cooldown > 0.0f && sinceShot <= beamSeconds && !impactAnimation->frames.empty()) {
        int count = static_cast<int>(impactAnimation->frames.size());
        // With 11 frames, 0.15 s after the shot gives 5.5 and so frame 5. At exactly 0.3 s the
        // result would be 11, which the minimum holds at the last frame, 10.
        int frame = std::min(count - 1, static_cast<int>(std::floor(sinceShot / beamSeconds * count)));
        impactAnimation->texture = impactAnimation->frames[static_cast<std::size_t>(frame)];
    }
}

void Ship::fire() {
    Turret& turret = *attackTarget;
    // 19.2 against a turret of the ship's own group, 9.6 against the other.
    float damage = group == turret.group ? laserDamage : laserDamage / 2;
    lastShotResult = turret.takeDamage(damage);
    beamImage.color = lastShotResult == ShotResult::Hit ? white : red;
    cooldown = fireInterval;
    float beamWidth = glWidth(beamImage);
    // The width is a divisor below, so a picture without one leaves the previous beam's geometry
    // in place.
    if (beamWidth > 0.0f) {
        beamStart = position + rotated(muzzleOffset, angle);
        // Points from the turret back to the ship. If both share one point there is no such
        // direction, and the ship's reversed facing stands in.
        Vec2 back = normalizedOr(position - turret.position, -facing());
        beamEnd = turret.position + back * beamShortOfCentre;
        // Stored as a multiple of the picture's width, since drawing stretches the picture by this
        // factor. Start and end stay as they were at the shot, even if the ship moves on.
        beamLength = length(beamEnd - beamStart) / beamWidth;
        beamAngle = angleOf(-back);
    }
    CombatPictures& pictures = CombatPictures::shared();
    int side = group == 1 ? 0 : 1;
    if (turret.abilityActiveOfKind(AbilityKind::Shield))
        pictures.laserShieldSound[side].play();
    else
        pictures.laserSound[side].play();
}

void Ship::updateReduceHp(float dt) {
    for (float& timer : reduceHpTimers)
        timer -= dt;
    reduceHpTimers.erase(
        std::remove_if(reduceHpTimers.begin(), reduceHpTimers.end(), [](float t) { return t <= 0.0f; }),
        reduceHpTimers.end());
    // Rebuilt from the count, so rounding errors can't build up: two running effects give 2.0,
    // none gives 1.0.
    damageTakenFactor = 1.0f + 0.5f * static_cast<float>(reduceHpTimers.size());
}

void Ship::drawLayer(float fieldAlpha, float overlayAlpha, WarpMode warp, float transitionTime, int layer) {
    CombatPictures& pictures = CombatPictures::shared();
    float e = explosionProgress();
    // The line, marker and selection circle are gone halfway through the explosion, the burns
    // after an eighth of it.
    float markers = std::max(0.0f, 1.0f - 2.0f * e);
    float burns = std::max(0.0f, 1.0f - 8.0f * e);
    if (layer == 0 && hasMoveOrder) {
        Vec2 toDestination = moveDestination - position;
        float lineWidth = glWidth(pictures.moveLine);
        float scale = lineWidth > 0.0f ? length(toDestination) / lineWidth : 0.0f;
        float alpha = overlayAlpha * markers * 0.5f;
        pictures.moveLine.drawFull(position.x, position.y, angleOf(toDestination), alpha, 1, scale, 1,
                                   pictures.moveLine.color, -1);
        pictures.destinationMarker.draw(moveDestination.x, moveDestination.y, alpha);
    } else if (layer == 1) {
        if (selected)
            pictures.selectionCircle.draw(position.x, position.y, overlayAlpha * markers);
        drawBody(fieldAlpha, warp, transitionTime);
        drawBurns(fieldAlpha * burns);
    } else if (layer == 2) {
        float sinceShot = fireInterval - cooldown;
        if (sinceShot <= beamSeconds && beamLength > 0.0f) {
            float fade = std::clamp(1.0f - sinceShot / beamSeconds, 0.0f, 1.0f);
            beamImage.drawFull(beamStart.x, beamStart.y, beamAngle, fieldAlpha * fade, 1, beamLength, 1,
                               beamImage.color, -1);
            if (lastShotResult == ShotResult::Hit)
                impactAnimation->draw(beamEnd.x, beamEnd.y, fieldAlpha);
        }
    }
}

void Ship::drawBody(float fieldAlpha, WarpMode warp, float transitionTime) {
    if (warp == WarpMode::Hidden)
        return;
    float bodyAlpha = 1.0f;
    if (warp == WarpMode::WarpIn || warp == WarpMode::WarpOut) {
        // Progress through the warp, run backwards on the way out. At 0.5625 s of a warp in, p is
        // 0.375: the body is at half alpha and the warp picture at 0.75 of its size. The picture
        // peaks at p = 0.5, just as the body becomes solid.
        float p = std::clamp(transitionTime / warpSeconds, 0.0f, 1.0f);
        if (warp == WarpMode::WarpOut)
            p = 1.0f - p;
        bodyAlpha = p < 0.25f ? 0.0f : (p < 0.5f ? (p - 0.25f) * 4.0f : 1.0f);
        float scale = 1.0f - std::fabs(1.0f - 2.0f * p);
        ImageRect& warpImage = CombatPictures::shared().warp;
        if (scale > 0.0f)
            warpImage.drawFull(position.x, position.y, 0, fieldAlpha, 1, scale, scale, warpImage.color, -1);
    } else if (effectState != EffectState::None) {
        float period = effectState == EffectState::Stunned ? stunBlinkPeriod : immuneBlinkPeriod;
        // The fraction of the current blink drives a triangle wave: alpha is 1 at phase 0, 0.5 at
        // phase 0.5, and back to 1, so the ship never vanishes.
        float phase = effectTime / period - std::floor(effectTime / period);
        bodyAlpha = std::fabs(2.0f * phase - 1.0f) * 0.5f + 0.5f;
    }
    float alpha = bodyAlpha * fieldAlpha;
    // The body goes at the explosion's midpoint, while the explosion itself plays on.
    if (deathPhase == Alive || (deathPhase == Exploding && explosionProgress() < 0.5f))
        sprite.draw(position.x, position.y, angle, alpha);
    if (deathPhase == Exploding)
        explosion->draw(position.x, position.y, alpha);
}

void Ship::drawBurns(float alpha) {
    if (thrustAlpha <= 0.0f)
        return;
    ImageRect& burnImage = CombatPictures::shared().engineBurn;
    for (const EngineBurn& burn : engineBurns) {
        if (burn.intensity <= 0.0f)
            continue;
        Vec2 at = position + rotated(burn.position, angle);
        // Intensity stretches the flame along its direction; the fade only changes its alpha.
        burnImage.drawFull(at.x, at.y, angle + angleOf(burn.direction), alpha * thrustAlpha, 1, burn.intensity, 1,
                           burnImage.color, -1);
    }
}

// The bar shrinks as damage counts for more: at a factor of 2 it is half as long, showing how much
// unscaled damage the ship can still take.
void Ship::drawShipHealthBar(float alpha) { drawHealthBar(alpha, BlueFill, 1.0f / damageTakenFactor, 0.0f); }
