/*
 * Carries a combat unit through time: it turns towards whatever target() returns and, once its hit
 * points are gone, plays the explosion and then counts towards removal. updateUnit drives all of
 * this, and deathPhase only moves forward, from Alive through Exploding to Exploded. changeHp
 * merely changes the number, so a death takes effect at the next updateUnit call.
 */
#include "combat/Unit.h"

#include "combat/CombatPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const Color white{1, 1, 1, 1};

// The frame of an animation at progress p (0 to 1), the last one from p = 1 on.
void showFrame(ImageRect& animation, float progress) {
    if (animation.frames.empty())
        return;
    int count = static_cast<int>(animation.frames.size());
    // With the 11 explosion frames, progress 0.5 gives floor(5.5) = 5, which is "Explosion
    // 10.png". Progress 1 would give 11, one past the end, so it is held at 10.
    int frame = std::min(count - 1, std::max(0, static_cast<int>(std::floor(progress * count))));
    animation.texture = animation.frames[static_cast<std::size_t>(frame)];
}
}

std::vector<std::string> Unit::explosionFrameNames() {
    std::vector<std::string> names;
    for (int frame = 5; frame <= 15; ++frame)
        names.push_back("Explosion " + std::to_string(frame) + ".png");
    return names;
}

Unit::Unit(Vec2 startPosition, const std::string& texture, int unitGroup, int unitIndex, float unitRadius,
           float explosionSizePx)
    : position(startPosition), group(unitGroup), index(unitIndex),
      sprite(texture, 0, 0, AnchorMode::Center, 0, 0, white, 0), radius(unitRadius),
      explosion(std::make_unique<ImageRect>(explosionFrameNames(), explosionSizePx, explosionSizePx, 0, 0, white, 0)) {
    CombatPictures::shared();
}

void Unit::changeHp(float amount) { hp = std::clamp(hp + amount, 0.0f, maxHp); }

float Unit::explosionProgress() const { return std::min(1.0f, explosionTime / explosionSeconds); }

void Unit::updateUnit(float dt, bool stunned) {
    if (deathPhase == Exploded) {
        // One step per call, up to Removed, where it stays. The call that ends the explosion does
        // not count yet.
        removal = std::min(removal + 1, static_cast<int>(Removed));
        return;
    }
    if (!stunned)
        turnTowardsTarget(dt);
    // The phase test keeps the sound from restarting at each later call while hp is still 0.
    if (hp <= 0.0f && deathPhase == Alive) {
        deathPhase = Exploding;
        CombatPictures::shared().explosionSound.play();
    }
    if (deathPhase == Exploding)
        advanceExplosion(dt);
}

void Unit::turnTowardsTarget(float dt) {
    const Unit* aimedAt = target();
    if (!aimedAt)
        return;
    Vec2 toTarget = normalizedOr(aimedAt->position - position, Vec2{});
    Vec2 face = facing();
    // The signed angle from the facing to the target, within -pi to pi, so the turn takes the
    // shorter way round. A zero toTarget gives 0, which counts as aimed.
    float delta = std::atan2(cross(face, toTarget), dot(face, toTarget));
    aimed = std::fabs(delta) < aimTolerance;
    if (toTarget == Vec2{})
        return;  // on top of the target: no direction to turn to
    // Snapping to the target when the step exceeds the remaining angle avoids swinging past it. At
    // turnRate 2.35 and dt 0.02 a step is 0.047 radians.
    if (dt * turnRate > std::fabs(delta)) {
        angle = angleOf(toTarget);
    } else {
        angle += dt * turnRate * (delta < 0 ? -1.0f : 1.0f);
        angle = std::atan2(std::sin(angle), std::cos(angle));
    }
}

void Unit::advanceExplosion(float dt) {
    explosionTime += dt;
    showFrame(*explosion, explosionProgress());
    if (explosionTime >= explosionSeconds)
        deathPhase = Exploded;
}

void Unit::drawHealthBar(float alpha, HealthBarFill fill, float lengthScale, float yOffset) {
    if (hp <= 0.0f)
        return;
    CombatPictures& pictures = CombatPictures::shared();
    float x = position.x + pictures.healthBarLeftOffset, y = position.y + radius + yOffset;
    pictures.healthBarGrey.drawFull(x, y, 0, alpha, 1, lengthScale, 1, pictures.healthBarGrey.color, -1);
    ImageRect& bar = fill == RedFill ? pictures.healthBarRed : pictures.healthBarBlue;
    bar.drawFull(x, y, 0, alpha, 1, std::max(0.0f, hp / maxHp) * lengthScale, 1, bar.color, -1);
}
