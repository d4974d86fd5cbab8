/*
 * Turns two constant tables into the list of Ability records. The constructor makes one Projectile
 * for each template row through typeOf, then passes each ability row to abilityOf, which finds its
 * template by TemplateId, works out the aiming spreads from the template's radius and creates the
 * random pattern if the row has one. Several abilities can hold the same Projectile, while each
 * pattern belongs to one ability. After construction the only change made here is
 * forgetSweepTargets, which clears the target pointer in each record.
 */
#include "combat/AbilityCatalogue.h"

#include "combat/CombatField.h"

#include <cmath>

namespace {
const Color white{1, 1, 1, 1};
const int patternMultiplier = 2;
// Margins around a projectile's radius, at attack-circle distance, that make the aiming
// spreads: inside the first a shot still hits, misses land between the second and third.
const float spreadUnit = 0.06666667f;  // 36 reference pixels
// In reference pixels the three margins are 32.4, 61.2 and 169.2. They must stay in rising order:
// the gap between the first two keeps a miss apart from a hit.
const float hitMargin = 0.9f * spreadUnit;
const float missMarginMin = 1.7f * spreadUnit;
const float missMarginMax = (1.7f + 3.0f) * spreadUnit;

// The projectile templates the abilities share, by the names the table below uses.
// clang-format off
enum TemplateId {
    // The values are positions in templateTable, so a new name needs its row at the same place,
    // before templateCount. NoTemplate must be ruled out before a value is used as an index.
    PurpleBolt, ExplosiveMine, BlueSpiral, EmpFrontWave, EmpMine, OrangeCircle, SmallGreenOrb, LargeGreenOrb,
    GreenFront, Fireball, EmpBolt, PurpleOrb, BlueOrb, PurpleTarget, BlueTarget, GreenTarget,
    templateCount, NoTemplate = -1
};
// clang-format on

// Every ability template hits any ship it overlaps and neither homes nor wobbles. A growing
// projectile starts at radius 0 and reaches its full radius after growTime.
struct TemplateRow {
    // Not a key: Green Orb.png serves both the small and the large green orb.
    const char* image;
    float radius, aspect, damage, speed;
    bool stuns, explodesOnHit, reducesHp;
    float growTime, spin;
    bool explosionPicture, damageByDifficulty, zone;
};

// A row too few would still compile and leave a zeroed last entry with a null image name, so names
// and rows have to be counted against each other when one is added.
const TemplateRow templateTable[templateCount] = {
    // clang-format off
    // image                          radius        aspect damage speed        stun   explode reduce grow  spin  picture scaled zone
    {"Purple Energy Bolt.png",        0.015740741f, 2.11f, 72.0f, 0.17222223f, false, true,  false, 0.0f,  0.0f, true,  true,  false},
    {"Mine Explosive.png",            0.016666668f, 1.0f,  72.0f, 0.086111113f, false, true, false, 0.0f, -1.5f, true,  true,  false},
    {"Blue Spiral.png",               0.046296295f, 1.0f,  0.0f,  0.25370371f, true,  false, false, 0.0f, -1.5f, true,  false, false},
    {"EMP Front.png",                 0.046296295f, 1.0f,  0.0f,  0.25370371f, true,  false, false, 0.0f, -3.0f, true,  false, false},
    {"EMP Mine.png",                  0.016666668f, 1.0f,  0.0f,  0.086111113f, true, true,  false, 0.0f, -1.5f, false, false, false},
    {"Orange Twisting Circle.png",    0.046296295f, 1.0f,  72.0f, 0.25370371f, false, false, false, 0.0f, -1.5f, false, true,  false},
    {"Green Orb.png",                 0.016666668f, 1.0f,  0.0f,  0.17222223f, false, true,  true,  0.0f, -1.5f, false, false, false},
    {"Green Orb.png",                 0.22962964f,  1.0f,  0.0f,  0.22962964f, false, false, true,  5.67f, -1.5f, true, false, false},
    {"Green Front Attack.png",        0.049074072f, 1.0f,  0.0f,  0.25370371f, false, false, true,  0.0f,  0.0f, false, false, false},
    {"Fireball.png",                  0.026851851f, 1.69f, 48.0f, 0.25370371f, false, true,  false, 0.0f,  0.0f, true,  true,  false},
    {"EMP Bolt.png",                  0.015740741f, 2.11f, 0.0f,  0.17222223f, true,  true,  false, 0.0f,  0.0f, false, false, false},
    {"Purple Orb.png",                0.17222223f,  1.0f,  72.0f, 0.19518518f, false, false, false, 5.67f, -1.5f, false, true, false},
    {"Blue Orb.png",                  0.17222223f,  1.0f,  0.0f,  0.19518518f, true,  false, false, 5.67f, -1.5f, false, false, false},
    {"Purple Target Projectile.png",  0.11851852f,  1.0f,  72.0f, 0.0f,        false, false, false, 0.0f,  0.1f, false, true,  true},
    {"Blue Target Projectile.png",    0.11851852f,  1.0f,  0.0f,  0.0f,        true,  false, false, 0.0f,  0.1f, false, false, true},
    {"Green Target Projectile.png",   0.11851852f,  1.0f,  0.0f,  0.0f,        false, false, true,  0.0f,  0.1f, false, false, true},
    // clang-format on
};

const int maxWeights = 4;

// One ability: n and the first weightCount weights describe its hit pattern (none when n is 0).
struct AbilityRow {
    const char* name;
    AbilityKind kind;
    ActivationCode code;
    float startDelay, period, duration;
    const char* symbol;  // "Symbol " + this + ".png"
    // NoTemplate leaves the ability with a null projectileTemplate and all three spreads at 0.
    TemplateId projectile;
    int n;
    // Places not listed are filled with 0: {1, 1} is stored as 1, 1, 0, 0, and a weightCount of 2
    // keeps the two zeros out of the pattern.
    int weights[maxWeights];
    // Written by hand in each row; above maxWeights, abilityOf would read past the array.
    int weightCount;
    bool sweep, groupWide, needsAim;
};

using K = AbilityKind;
using C = ActivationCode;

// clang-format off
const AbilityRow abilityTable[AbilityCatalogue::size] = {
    {"Shield Timer", K::Shield, C::TimerOrdered, 0, 9, 3.75f, "Shield", NoTemplate, 0, {}, 0, false, false, false},
    {"Shield Random", K::Shield, C::TimerRandomOrder, 0, 9, 3.75f, "Shield", NoTemplate, 0, {}, 0, false, false, false},
    {"Group Switch", K::GroupSwitch, C::TimerOrdered, 0, 6.666f, 1, "Group Switch", NoTemplate, 0, {}, 0, false, false,
     false},
    {"Purple Bolt Activated By Dmg 1X", K::Pattern, C::DamageOnce, 0, 0, 0, "Purple Bolt", PurpleBolt, 6, {1, 1, 1, 1},
     4, false, false, false},
    {"Purple Bolt Activated By Dmg 2X", K::Pattern, C::DamageTwice, 0, 5, 0, "Purple Bolt", PurpleBolt, 3, {1, 1, 1}, 3,
     false, false, false},
    {"Mines Explosive", K::Pattern, C::TimerRandomStaggered, 5, 11.5f, 1, "Mine Explosive", ExplosiveMine, 3, {4, 5, 1},
     3, false, false, false},
    {"EMP Random Direction", K::Pattern, C::TimerRandomStaggered, 5, 8.167f, 1, "EMP Large", BlueSpiral, 1, {1, 1}, 2,
     true, false, false},
    {"EMP Front", K::FrontShot, C::TimerRandomStaggered, 5, 8.167f, 0, "EMP Front", EmpFrontWave, 0, {}, 0, true, false,
     true},
    {"EMP Mines", K::Pattern, C::TimerRandomStaggered, 5, 11.5f, 1, "EMP Mine", EmpMine, 3, {4, 5, 1}, 3, false, false,
     false},
    {"Weapon Speed-up", K::WeaponSpeedUp, C::TimerRandomStaggered, 5, 14, 2.5f, "Weapon Speed-up", NoTemplate, 0, {}, 0,
     false, false, false},
    {"Damage Circle", K::Pattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Damage Circle", OrangeCircle, 1, {1, 1}, 2,
     true, false, false},
    {"Target Low HP Timer", K::TargetLowHp, C::TimerAllAtOnce, 5, 5.5f, 0, "Target Low HP", NoTemplate, 0, {}, 0, false,
     false, false},
    {"Target Low HP Activated by Dmg", K::TargetLowHp, C::DamageTwice, 0, 0, 0, "Target Low HP", NoTemplate, 0, {}, 0,
     false, true, false},
    {"Reduce HP Small", K::Pattern, C::TimerRandomStaggered, 5, 11.5f, 1, "Reduce HP Small", SmallGreenOrb, 3, {4, 5, 1},
     3, true, false, false},
    {"Reduce HP Large", K::Pattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Reduce HP Large", LargeGreenOrb, 1, {1, 1}, 2,
     true, false, false},
    {"Purple Bolt Activated By Timer", K::Pattern, C::TimerRandomStaggered, 5, 7.5f, 0, "Purple Bolt", PurpleBolt, 2,
     {1, 1}, 2, false, false, false},
    {"Reduce HP Small Activated By Dmg 1X", K::Pattern, C::DamageOnce, 5, 11.5f, 1, "Reduce HP Small", SmallGreenOrb, 6,
     {3, 1}, 2, true, false, false},
    {"Reduce HP Front", K::FrontShot, C::TimerRandomStaggered, 5, 8.167f, 0, "Green Front Attack", GreenFront, 0, {}, 0,
     true, false, true},
    {"Fireball Front", K::FrontShot, C::TimerRandomStaggered, 5, 8.167f, 0, "Fireball", Fireball, 0, {}, 0, true, false,
     true},
    {"EMP Bolt Activated By Dmg 1X", K::Pattern, C::DamageOnce, 0, 0, 0, "EMP Bolt", EmpBolt, 4, {1, 1, 1, 1}, 4, false,
     false, false},
    {"EMP Bolt Activated By Timer", K::Pattern, C::TimerRandomStaggered, 5, 7.5f, 0, "EMP Bolt", EmpBolt, 2, {1, 1}, 2,
     false, false, false},
    {"Purple Orb Large", K::Pattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Purple Orb Large", PurpleOrb, 1, {1, 1}, 2,
     true, false, false},
    {"Blue Orb Large", K::Pattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Blue Orb Large", BlueOrb, 1, {1, 1}, 2, true,
     false, false},
    {"Purple Target", K::TargetPattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Purple Target Projectile", PurpleTarget,
     1, {1, 1}, 2, true, false, false},
    {"Blue Target", K::TargetPattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Blue Target Projectile", BlueTarget, 1,
     {1, 1}, 2, true, false, false},
    {"Green Target", K::TargetPattern, C::TimerRandomStaggered, 5, 8.167f, 1, "Green Target Projectile", GreenTarget, 1,
     {1, 1}, 2, true, false, false},
};
// clang-format on

ProjectileType typeOf(const TemplateRow& row) {
    // Fields that are not set here keep ProjectileType's own defaults.
    ProjectileType type;
    type.image = row.image;
    type.fullRadius = row.radius;
    type.aspect = row.aspect;
    type.damage = row.damage;
    type.speed = row.speed;
    type.stuns = row.stuns;
    type.explodesOnHit = row.explodesOnHit;
    type.reducesHp = row.reducesHp;
    type.startRadius = 0.0f;
    type.growTime = row.growTime;
    type.spin = row.spin;
    type.hitsAnyShip = true;
    type.hasExplosionPicture = row.explosionPicture;
    type.damageByDifficulty = row.damageByDifficulty;
    type.zone = row.zone;
    return type;
}

// The angle under which a distance appears across the attack circle's radius.
float spreadAngle(float reach) { return std::atan(reach / CombatField::attackRadius); }

std::unique_ptr<Ability> abilityOf(const AbilityRow& row, const std::shared_ptr<Projectile> templates[]) {
    auto ability = std::make_unique<Ability>();
    ability->kind = row.kind;
    ability->symbol = ImageRect(std::string("Symbol ") + row.symbol + ".png", 0, 0, AnchorMode::Center, 0, 0, white, 0);
    ability->activationCode = row.code;
    ability->startDelay = row.startDelay;
    ability->period = row.period;
    ability->duration = row.duration;
    if (row.projectile != NoTemplate) {
        // The pointer is shared, not the projectile copied: the three Purple Bolt abilities hold
        // one Projectile, so a change made through one of them shows in the others.
        ability->projectileTemplate = templates[row.projectile];
        // The full radius counts, even for a projectile that starts at 0 and grows. For Purple
        // Orb.png, 0.172 + 0.06 gives a hit reach of 0.232, and misses reach from 0.286 to 0.486.
        // As atan only rises, the three angles keep the margins' order.
        float r = ability->projectileTemplate->fullRadius;
        ability->hitSpread = spreadAngle(r + hitMargin);
        ability->missSpreadMin = spreadAngle(r + missMarginMin);
        ability->missSpreadMax = spreadAngle(r + missMarginMax);
    }
    ability->sweepTargeting = row.sweep;
    // Rows with n 0, such as the front shots, leave the pattern null, so its users have to check.
    // Mines Explosive passes n 3, the multiplier 2 and the weights 4, 5, 1. Abilities with equal
    // numbers still get separate pattern objects.
    if (row.n > 0)
        ability->pattern = std::make_shared<RandomConstrained>(
            row.n, patternMultiplier, std::vector<int>(row.weights, row.weights + row.weightCount));
    ability->groupWide = row.groupWide;
    ability->needsAim = row.needsAim;
    ability->name = row.name;
    ability->activationPicture =
        ImageRect(std::vector<std::string>{"Activation Timer.png", "Activation Damage.png"}, 0, 0, 0, 0, white, 0);
    // Shield Timer takes frame 0 and Purple Bolt Activated By Dmg 1X takes frame 1, so the order
    // of the two file names above matters.
    std::size_t frame = ability->isDamageCode() ? 1 : 0;
    // With fewer frames than expected, the picture keeps the texture its constructor gave it
    // instead of reading past the end of the list.
    if (frame < ability->activationPicture.frames.size())
        ability->activationPicture.texture = ability->activationPicture.frames[frame];
    return ability;
}
}

AbilityCatalogue::AbilityCatalogue() {
    // This array ends with the constructor; afterwards the abilities' shared pointers keep the
    // templates alive.
    std::shared_ptr<Projectile> templates[templateCount];
    // All templates must exist before the first ability is made, because abilityOf reads their
    // radius.
    for (int i = 0; i < templateCount; ++i)
        templates[i] = std::make_shared<Projectile>(typeOf(templateTable[i]));
    abilities.reserve(size);
    // Row i of the table becomes abilities[i], so inserting or moving a row shifts the index of
    // others.
    for (const AbilityRow& row : abilityTable)
        abilities.push_back(abilityOf(row, templates));
}

// The targets are raw pointers that do not keep a ship alive, so they must be cleared before
// anything reads them once those ships are gone. The sound fields stay as they are, and a second
// call changes nothing.
void AbilityCatalogue::forgetSweepTargets() {
    for (std::unique_ptr<Ability>& ability : abilities)
        ability->sweepTarget = nullptr;
}
