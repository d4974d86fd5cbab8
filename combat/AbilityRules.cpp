#include "combat/AbilityRules.h"

#include "combat/Ability.h"
#include "combat/CombatPictures.h"
#include "combat/CombatRound.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialState.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {
using coords::pi;
const float degree = pi / 180.0f;
const float warningSeconds = 1.5f;        // the symbol blinks this long before each activation
const float tutorialLeadSeconds = 0.75f;  // the tutorial hears of a timed activation this early
const float flashSeconds = 1.0f;          // the symbol stays white at least this long after it
const float blinkPeriod = 0.5f;
const float ownColours = -1.0f, white = 1.0f;
const int soundsPerClockValue = 2;
const float missSeparation = 0.043633234f;  // 2.5 degrees between the shots of one activation
const float zoneMissTurn = 0.34906587f;     // 20 degrees about the screen centre
const float pickSpread = 0.55f;
const float group1PictureY = 0.02962963f, group2PictureY = -0.025925925f;

// The fixed aim of the tutorial's pattern shots, in degrees beside the line to ship i: one
// row for the turrets with index 1, 2 and 4, one for index 3.
const int tutorialShotCount = 6;
const int tutorialOffsets[2][tutorialShotCount] = {{-20, -20, 0, 20, 20, 20}, {-20, -20, -20, 20, 20, 0}};

// Lists reused by every pattern activation, so firing never allocates once they have grown.
struct PatternScratch {
    std::vector<Ship*> candidates, picks;
    std::vector<float> hitOffsets, missOffsets, angles;
};

PatternScratch& scratch() {
    static PatternScratch lists = [] {
        // Room for every ship and every shot of the longest pattern, made once.
        const std::size_t room = 16;
        PatternScratch made;
        made.candidates.reserve(room);
        made.picks.reserve(room);
        made.hitOffsets.reserve(room);
        made.missOffsets.reserve(room);
        made.angles.reserve(room);
        return made;
    }();
    return lists;
}

float clockNow() { return CombatRound::shared().abilityClock(); }

RandomSource& random() { return RandomSource::shared(); }

// A uniform index into a list of that size; -1 for an empty list.
int randomIndex(std::size_t size) {
    if (size == 0)
        return -1;
    return static_cast<int>(static_cast<std::size_t>(random().next()) % size);
}

float randomSide() { return random().next() % 2 == 0 ? 1.0f : -1.0f; }

template <typename T>
T takeAt(std::vector<T>& list, int at) {
    T value = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return value;
}

// The time within the current period for timer abilities with a period; other times as
// they are. Negative times (before the first activation) stay negative.
float phaseOf(const Ability& ability, float t) {
    if (ability.isTimerCode() && ability.period > 0.0f)
        return std::fmod(t, ability.period);
    return t;
}

// Ability-clock time since the turret's turn began, less the warning.
float timeSinceWarning(const Ability& ability, const Turret& turret, float clock) {
    return clock - ability.startDelay - turret.activationOffset - warningSeconds;
}

int periodsDone(const Ability& ability, float t) {
    return ability.period > 0.0f ? static_cast<int>(std::trunc(t / ability.period)) : 0;
}

bool damageFires(const Ability& ability, float previousHp, float hp) {
    float p = previousHp / Unit::maxHp, q = hp / Unit::maxHp;
    bool killed = p > 0.0f && q <= 0.0f;
    if (ability.activationCode == ActivationCode::DamageOnce)
        return killed;
    return killed || (p > 0.5f && q <= 0.5f);
}

// A timed ability fires the first time its warning is over, then once per period.
bool timerFires(const Ability& ability, const Turret& turret, float now) {
    float t = timeSinceWarning(ability, turret, now);
    if (t <= 0.0f)
        return false;
    if (turret.lastCheckClock < 0.0f)
        return true;
    float last = timeSinceWarning(ability, turret, turret.lastCheckClock);
    return periodsDone(ability, t) > periodsDone(ability, last);
}

// Tells the tutorial, for group 1 turrets, that a timed activation comes in 0.75 s.
void signalTimedActivationAhead(const Ability& ability, const Turret& turret, float now) {
    if (turret.group != 1 || ability.isDamageCode())
        return;
    float t = timeSinceWarning(ability, turret, now) + tutorialLeadSeconds;
    if (t <= 0.0f)
        return;
    bool first = turret.previousCheckClock < 0.0f;
    float before = first ? 0.0f : timeSinceWarning(ability, turret, turret.previousCheckClock) + tutorialLeadSeconds;
    if (first || before <= 0.0f || periodsDone(ability, t) > periodsDone(ability, before))
        signalTrigger(stepTrigger::abilityWarning(turret.index));
}

void fireOn(Ability& ability, Turret& turret, float now) {
    turret.lastCheckClock = now;
    if (ability.isDamageCode()) {
        turret.activationOffset = now - ability.startDelay - warningSeconds;
        turret.activated = true;
    }
    if (ability.needsAim && !turret.aimed)
        turret.activationPending = true;
    else
        abilityRules::activate(ability, turret);
}

// Four turrets activating at once (all-at-once timers, group-wide abilities) sound twice, not
// four times.
void playActivationSound(Ability& ability) {
    bool limited = ability.activationCode == ActivationCode::TimerAllAtOnce || ability.groupWide;
    if (limited) {
        float now = clockNow();
        if (ability.lastSoundClock != now) {
            ability.lastSoundClock = now;
            ability.soundsAtClock = 0;
        }
        if (ability.soundsAtClock >= soundsPerClockValue)
            return;
        ++ability.soundsAtClock;
    }
    CombatPictures::shared().abilitySound.play();
}

// The weakest ship whose hit points are not all covered by orbs on their way, preferring
// ships inside the attack circle; the earlier ship on a tie. None keeps the old target.
void targetLowHp(Turret& turret) {
    Ship* best = nullptr;
    bool bestInside = false;
    float bestHp = 0.0f;
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships) {
        if (ship->hp - ship->incomingDamage <= 0.0f)
            continue;
        float effectiveHp = ship->hp / ship->damageTakenFactor;
        bool inside = ship->centreDistance() <= CombatField::attackRadius;
        if (!best || (inside && !bestInside) || (inside == bestInside && effectiveHp < bestHp)) {
            best = ship.get();
            bestInside = inside;
            bestHp = effectiveHp;
        }
    }
    if (!best)
        return;
    if (best != turret.targetShip)
        turret.aimed = false;
    turret.targetShip = best;
}

// Exchanges place in the groups with a random live turret of the other group. Drawing the
// second candidate does nothing; with no live turret there is nothing to exchange with.
void groupSwitch(Turret& turret) {
    Turret* others[16];
    std::size_t count = 0;
    for (const std::unique_ptr<Turret>& other : CombatRound::shared().turrets)
        if (other->group != turret.group && other->hp > 0.0f && count < std::size(others))
            others[count++] = other.get();
    int drawn = randomIndex(count);
    if (drawn < 0 || drawn == 1)
        return;
    Turret& other = *others[drawn];
    Color ownColour = turret.sprite.color, otherColour = other.sprite.color;
    std::swap(turret.group, other.group);
    std::swap(turret.sprite, other.sprite);
    turret.sprite.color = ownColour;
    other.sprite.color = otherColour;
}

void frontShot(const Ability& ability, Turret& turret) {
    CombatRound& round = CombatRound::shared();
    if (!ability.projectileTemplate || round.ships.empty() || !turret.targetShip)
        return;
    Vec2 heading = normalizedOr(turret.targetShip->position - turret.position, turret.facing());
    round.addProjectile(
        Projectile::spawn(*ability.projectileTemplate, turret.position, heading, turret.targetShip, false));
}

bool tutorialAiming() {
    const GameRun& run = GameRun::shared();
    return TutorialState::shared().tutorialRunning && run.difficultyIndex == 0 && run.currentMapRegistryIndex() <= 0;
}

// The tutorial's shots: shot i at ship i of the list, whatever its state, beside it by the
// fixed offsets of the turret's row.
void tutorialShots(const Ability& ability, const Turret& turret, std::size_t shots) {
    CombatRound& round = CombatRound::shared();
    const int* offsets = tutorialOffsets[turret.index == 3 ? 1 : 0];
    std::size_t count = std::min({shots, round.ships.size(), static_cast<std::size_t>(tutorialShotCount)});
    for (std::size_t i = 0; i < count; ++i) {
        Ship* ship = round.ships[i].get();
        float angle = angleOf(ship->position - turret.position) + static_cast<float>(offsets[i]) * degree;
        round.addProjectile(
            Projectile::spawn(*ability.projectileTemplate, turret.position, fromAngle(angle), ship, false));
    }
}

// Values spread evenly over count strata with a random jitter inside each.
void stratifiedOffsets(std::vector<float>& offsets, int count) {
    offsets.clear();
    float s = 2.0f / static_cast<float>(count + 1);
    for (int j = 0; j < count; ++j) {
        float u = random().nextUnit();
        offsets.push_back((static_cast<float>(j) * s + s / 2 - 1) + (2 * u - 1) * s / 4);
    }
}

// n picks spread over the candidates in list order (a ship may come more than once).
void spreadPicks(std::vector<Ship*>& candidates, std::vector<Ship*>& picks, std::size_t n) {
    picks.clear();
    std::size_t m = candidates.size();
    if (m == 0)
        return;
    float fn = static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        float u = random().nextUnit();
        long place = std::lround(static_cast<float>(m) * (u * (1.0f / fn) * pickSpread + static_cast<float>(i) / fn));
        picks.push_back(candidates[static_cast<std::size_t>(place + static_cast<long>(n)) % m]);
    }
    candidates.swap(picks);
}

// The candidates in the order of their angles about the screen centre, equal angles keeping
// their order: an insertion sort, stable and in place for the six ships of a round.
void sortByAngle(std::vector<Ship*>& ships) {
    for (std::size_t i = 1; i < ships.size(); ++i)
        for (std::size_t j = i; j > 0 && angleOf(ships[j]->position) < angleOf(ships[j - 1]->position); --j)
            std::swap(ships[j], ships[j - 1]);
}

// The next ship of a sweep: one step, in a random direction, from the previous sweep target
// in the order of the ships' angles about the screen centre.
Ship* sweepChoice(Ability& ability, std::vector<Ship*>& candidates) {
    if (candidates.empty())
        return ability.sweepTarget;
    int chosen = 0;
    if (candidates.size() > 1 && !ability.sweepTarget) {
        chosen = randomIndex(candidates.size());
    } else if (candidates.size() > 1) {
        sortByAngle(candidates);
        auto found = std::find(candidates.begin(), candidates.end(), ability.sweepTarget);
        int place = found == candidates.end() ? 0 : static_cast<int>(found - candidates.begin());
        int step = random().next() % 2 == 0 ? 1 : -1;
        chosen = place + step;
        if (chosen < 0 || chosen >= static_cast<int>(candidates.size()))
            chosen = place - step;
    }
    ability.sweepTarget = takeAt(candidates, chosen);
    return ability.sweepTarget;
}

Ship* nextTarget(Ability& ability, std::vector<Ship*>& candidates) {
    if (ability.sweepTargeting)
        return sweepChoice(ability, candidates);
    int at = randomIndex(candidates.size());
    return at < 0 ? nullptr : takeAt(candidates, at);
}

// The side and size (0..1) of a shot's turn: one of the stratified offsets of its kind, or a
// random one when they are used up.
void takeTurn(std::vector<float>& offsets, float& side, float& amount) {
    int at = randomIndex(offsets.size());
    if (at < 0) {
        side = randomSide();
        amount = random().nextUnit();
        return;
    }
    float value = takeAt(offsets, at);
    side = value < 0.0f ? -1.0f : 1.0f;
    amount = std::fabs(value);
}

// A miss keeps 2.5 degrees away from every shot before it in the same activation.
float separatedMiss(float angle, float side, const std::vector<float>& earlier) {
    for (float other : earlier) {
        float difference = std::remainder(angle - other, 2.0f * pi);
        if (std::fabs(difference) < missSeparation)
            angle += (difference > 0.0f ? 1.0f : difference < 0.0f ? -1.0f : side) * missSeparation;
    }
    return angle;
}

void spawnPatternShot(const Ability& ability, const Turret& turret, Ship* target, float angle, bool hit) {
    Vec2 heading = fromAngle(angle);
    Vec2 at = turret.position;
    if (ability.kind == AbilityKind::TargetPattern)
        at = hit ? target->position : rotated(target->position, randomSide() * zoneMissTurn);
    CombatRound::shared().addProjectile(Projectile::spawn(*ability.projectileTemplate, at, heading, target, false));
}

// Shots of a hit pattern: the first k of the n aimed to hit within hitSpread, the others
// beside the target between the two miss spreads.
void patternShots(Ability& ability, const Turret& turret) {
    CombatRound& round = CombatRound::shared();
    if (!ability.projectileTemplate || !ability.pattern || round.ships.empty())
        return;
    RandomConstrained::Entry pattern = ability.pattern->draw();
    if (pattern.empty())
        return;
    if (tutorialAiming()) {
        tutorialShots(ability, turret, pattern.size());
        return;
    }
    PatternScratch& lists = scratch();
    lists.candidates.clear();
    for (const std::unique_ptr<Ship>& ship : round.ships)
        if (ship->hp - ship->incomingDamage > 0.0f)
            lists.candidates.push_back(ship.get());
    if (!ability.sweepTargeting)
        spreadPicks(lists.candidates, lists.picks, pattern.size());
    int hits = static_cast<int>(std::count(pattern.begin(), pattern.end(), true));
    stratifiedOffsets(lists.hitOffsets, hits);
    stratifiedOffsets(lists.missOffsets, static_cast<int>(pattern.size()) - hits);
    lists.angles.clear();
    for (bool hit : pattern) {
        Ship* target = nextTarget(ability, lists.candidates);
        if (!target)
            continue;
        float side = 1.0f, amount = 0.0f;
        takeTurn(hit ? lists.hitOffsets : lists.missOffsets, side, amount);
        float angle = angleOf(target->position - turret.position);
        if (hit)
            angle += amount * side * ability.hitSpread;
        else
            angle = separatedMiss(
                angle + side * (ability.missSpreadMin + (ability.missSpreadMax - ability.missSpreadMin) * amount), side,
                lists.angles);
        lists.angles.push_back(angle);
        spawnPatternShot(ability, turret, target, angle, hit);
    }
}
}

namespace abilityRules {
bool isActive(const Ability& ability, const Turret& turret) {
    if (ability.isDamageCode() && !turret.activated)
        return false;
    float t = phaseOf(ability, timeSinceWarning(ability, turret, clockNow()));
    return t >= 0.0f && t < ability.duration;
}

void checkActivation(Ability& ability, Turret& turret, float previousHp, float hp) {
    float now = clockNow();
    if (turret.lastCheckClock == now)
        return;
    bool fires = ability.isDamageCode() ? damageFires(ability, previousHp, hp) : timerFires(ability, turret, now);
    signalTimedActivationAhead(ability, turret, now);
    turret.previousCheckClock = now;
    if (!fires) {
        if (ability.needsAim && turret.activationPending && turret.aimed) {
            turret.activationPending = false;
            activate(ability, turret);
        }
        return;
    }
    if (!ability.groupWide) {
        fireOn(ability, turret, now);
        return;
    }
    for (const std::unique_ptr<Turret>& carrier : CombatRound::shared().turrets)
        if (carrier->ability == &ability)
            fireOn(ability, *carrier, now);
}

void activate(Ability& ability, Turret& turret) {
    playActivationSound(ability);
    switch (ability.kind) {
    case AbilityKind::TargetLowHp:
        if (!ability.projectileTemplate)
            targetLowHp(turret);
        break;
    case AbilityKind::GroupSwitch:
        if (!ability.projectileTemplate)
            groupSwitch(turret);
        break;
    case AbilityKind::FrontShot: frontShot(ability, turret); break;
    case AbilityKind::Pattern:
    case AbilityKind::TargetPattern: patternShots(ability, turret); break;
    case AbilityKind::Shield:
    case AbilityKind::WeaponSpeedUp: break;  // they act while active
    }
}

float symbolGrey(const Ability& ability, const Turret& turret) {
    if (ability.isDamageCode() && !turret.activated)
        return ownColours;
    float t = phaseOf(ability, clockNow() - ability.startDelay - turret.activationOffset);
    if (t <= 0.0f)
        return ownColours;
    if (t < warningSeconds)
        return ability.isTimerCode() ? std::fabs(4.0f * std::fmod(t, blinkPeriod) - 1.0f) : white;
    float acting = t - warningSeconds;
    if (acting < ability.duration || acting < flashSeconds || (ability.needsAim && turret.activationPending))
        return white;
    return ownColours;
}

void drawSymbol(Ability& ability, const Turret& turret, float alpha) {
    if (turret.explosionHalfDone())
        return;
    ability.symbol.drawFull(turret.position.x, turret.position.y, turret.angle + pi, alpha, 1.0f, 1.0f, 1.0f,
                            ability.symbol.color, symbolGrey(ability, turret));
}

void drawActivationPicture(Ability& ability, int group, float alpha) {
    float y = CombatRound::shared().field.fieldCentreY + (group == 1 ? group1PictureY : group2PictureY);
    ability.activationPicture.draw(0.0f, y, alpha);
}
}
