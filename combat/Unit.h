#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/Vec2.h"
#include "render/ImageRect.h"

// The common part of the two kinds of combat unit, the player's ships and the station's
// turrets: hit points, place and facing, group and number, the sprite, turning towards the
// target, the death explosion and the health bar.
class Unit {
public:
    enum DeathPhase { Alive = 0, Exploding = 1, Exploded = 2 };
    enum Removal { Present = 0, JustRemoved = 1, Removed = 2 };
    enum HealthBarFill { RedFill = 0, BlueFill = 2 };

    static constexpr float maxHp = 240.0f;
    static constexpr float aimTolerance = 0.043633234f;  // 2.5 degrees
    static constexpr float explosionSeconds = 0.5f;

    // The sprite at its native size, centred; the explosion frames explosionSizePx square.
    Unit(Vec2 position, const std::string& texture, int group, int index, float radius, float explosionSizePx);
    virtual ~Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // A ship's distance to the station centre after and before its latest move; 0 for turrets.
    virtual float centreDistance() const { return 0.0f; }
    virtual float previousCentreDistance() const { return 0.0f; }
    // The unit attacked, or none.
    virtual Unit* target() const { return nullptr; }

    // Turning towards the target (unless stunned) and the death explosion.
    void updateUnit(float dt, bool stunned);
    // The grey bar and the red or blue fill above the unit, while it has hit points.
    void drawHealthBar(float alpha, HealthBarFill fill, float lengthScale, float yOffset);

    // "Explosion 5.png" to "Explosion 15.png": the frames of every explosion.
    static std::vector<std::string> explosionFrameNames();

    // Adds to the hit points (a negative amount hurts); they stay within 0 and maxHp.
    void changeHp(float amount);
    // The explosion's progress, 0 to 1 over its half second.
    float explosionProgress() const;
    // Past the explosion's midpoint: the wreck replaces the unit's picture.
    bool explosionHalfDone() const { return deathPhase != Alive && explosionProgress() >= 0.5f; }
    bool isAlive() const { return hp > 0.0f; }
    Vec2 facing() const { return fromAngle(angle); }

    float hp = maxHp;
    float angle = 0.0f;
    Vec2 position;
    bool aimed = false;
    int deathPhase = Alive;
    int group = 1;
    int index = 1;
    ImageRect sprite;
    float radius = 0.0f;
    float turnRate = 2.35f;
    std::unique_ptr<ImageRect> explosion;
    float explosionTime = 0.0f;
    int removal = Present;

private:
    void turnTowardsTarget(float dt);
    void advanceExplosion(float dt);
};
