#include "combat/AbilityChooser.h"

#include "combat/Ability.h"
#include "combat/AbilityCatalogue.h"
#include "combat/CombatRound.h"
#include "combat/Turret.h"
#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "starmap/DifficultyLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using Pair = AbilityChooser::Pair;

const int noAbility = -1;
const int groupSwitchIndex = 2;
const float groupSwitchChance = 0.33f;
const float sameShare = 0.33f;     // of a pool's abilities that pair only with themselves
const Pair fallbackPair{3, 0};     // when no pair can be drawn
const int roundsInFixedTable = 4;  // the last row also serves every later round

// Group 1's and group 2's ability by round on the first two maps of the registry.
const int firstMapPairs[roundsInFixedTable][2] = {{noAbility, noAbility}, {3, noAbility}, {noAbility, 0}, {3, 0}};
const int secondMapPairs[roundsInFixedTable][2] = {{3, 0}, {3, 3}, {0, 0}, {3, 0}};

const int randomPoolLevelSmall = 3, randomPoolLevelLarge = 4;
const int randomPoolSizeSmall = 4, randomPoolSizeLarge = 5;

// A uniform index into a list of that size; -1 for an empty list.
int randomIndex(std::size_t size) {
    if (size == 0)
        return -1;
    return static_cast<int>(static_cast<std::size_t>(RandomSource::shared().next()) % size);
}

template <typename T>
T takeAt(std::vector<T>& list, int at) {
    T value = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return value;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The saved pool as the catalogue can use it: entries outside the catalogue and repeated
// ones (only a damaged settings file has them) are dropped.
std::vector<int> usablePool(const std::vector<int>& pool) {
    std::vector<int> usable;
    for (int index : pool) {
        if (!AbilityCatalogue::isIndex(index) || contains(usable, index)) {
            logLine("ERROR: Ability pool entry ignored ", std::to_string(index));
            continue;
        }
        usable.push_back(index);
    }
    return usable;
}

// The level of the pools for maps beyond the first two, by the map's size class.
int poolLevelFor(const AbilityChoiceContext& context) {
    switch (context.mapSizeClass) {
    case static_cast<int>(MapSizeClass::Tiny): return context.mapRegistryIndex - 1;
    case static_cast<int>(MapSizeClass::Short): return randomPoolLevelSmall;
    case static_cast<int>(MapSizeClass::Normal): return randomPoolLevelLarge;
    default: return -1;
    }
}

// A random pool of `size`, avoiding the abilities of the previous pool while enough others
// remain; "Group Switch" only ever comes in first, and only now and then.
std::vector<int> randomPool(std::vector<int> previous, std::size_t size) {
    std::vector<int> candidates;
    for (int index = 0; index < AbilityCatalogue::size; ++index)
        if (index != groupSwitchIndex)
            candidates.push_back(index);
    while (candidates.size() > size && !previous.empty()) {
        candidates.erase(std::remove(candidates.begin(), candidates.end(), previous.front()), candidates.end());
        previous.erase(previous.begin());
    }
    std::vector<int> pool;
    if (RandomSource::shared().nextUnit() < groupSwitchChance)
        pool.push_back(groupSwitchIndex);
    while (pool.size() < size && !candidates.empty())
        pool.push_back(takeAt(candidates, randomIndex(candidates.size())));
    return pool;
}

// Draws pairs out of a list in which every ability stands twice. A partner equal to the
// pending one is taken only when nothing else is left, so the pairs come out mixed wherever
// they can and the drawing ends for any list.
void drawPairs(std::vector<int> list, std::vector<Pair>& samePairs, std::vector<Pair>& mixedPairs) {
    bool partnerPending = false;
    int partner = 0;
    std::vector<int> others;
    while (!list.empty()) {
        if (!partnerPending) {
            partner = takeAt(list, randomIndex(list.size()));
            partnerPending = true;
            continue;
        }
        others.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] != partner)
                others.push_back(static_cast<int>(i));
        int at =
            others.empty() ? randomIndex(list.size()) : others[static_cast<std::size_t>(randomIndex(others.size()))];
        int second = takeAt(list, at);
        (second == partner ? samePairs : mixedPairs).push_back({partner, second});
        partnerPending = false;
    }
}

// The activation order of a group's four turrets: shuffled for the random timer codes.
std::vector<int> orderNumbers(ActivationCode code) {
    std::vector<int> numbers{1, 2, 3, 4};
    if (code != ActivationCode::TimerRandomOrder && code != ActivationCode::TimerRandomStaggered)
        return numbers;
    std::vector<int> left = numbers;
    numbers.clear();
    while (!left.empty())
        numbers.push_back(takeAt(left, randomIndex(left.size())));
    return numbers;
}

std::string orderLabelText(ActivationCode code, int orderNumber) {
    switch (code) {
    case ActivationCode::TimerOrdered: return std::to_string(orderNumber);
    case ActivationCode::TimerRandomOrder:
    case ActivationCode::TimerRandomStaggered: return "?";
    case ActivationCode::DamageTwice: return "2";
    default: return "1";
    }
}

// Where on the ability clock the turret's turn comes: spread over a quarter period each, and
// group 2 half a turn later when the two groups would otherwise fire together.
float activationOffsetFor(const Ability& ability, int orderNumber, int group, bool staggerGroupTwo) {
    if (ability.isDamageCode() || ability.activationCode == ActivationCode::TimerAllAtOnce)
        return 0.0f;
    float offset = static_cast<float>(orderNumber - 1) * ability.period / 4.0f;
    if (ability.activationCode == ActivationCode::TimerRandomStaggered && group == 2 && staggerGroupTwo)
        offset += ability.period / 8.0f;
    return offset;
}

void resetTurretAbility(Turret& turret, Ability* ability) {
    turret.ability = ability;
    turret.orderNumber = 1;
    turret.activationOffset = 0.0f;
    turret.activated = false;
    turret.activationPending = false;
    turret.abilityActive = false;
    turret.lastCheckClock = -1.0f;
    turret.previousCheckClock = -1.0f;
    turret.labelVisible = ability != nullptr;
    turret.orderLabel.setText("");
}

void assignToGroup(Ability* ability, int group, bool staggerGroupTwo) {
    std::vector<int> numbers;
    if (ability) {
        numbers = orderNumbers(ability->activationCode);
        ability->lastSoundClock = -1.0f;
        ability->soundsAtClock = 0;
    }
    std::size_t next = 0;
    for (const std::unique_ptr<Turret>& turret : CombatRound::shared().turrets) {
        if (turret->group != group)
            continue;
        resetTurretAbility(*turret, ability);
        if (!ability || next >= numbers.size())
            continue;
        int o = numbers[next++];
        turret->orderNumber = o;
        turret->activationOffset = activationOffsetFor(*ability, o, group, staggerGroupTwo);
        turret->orderLabel.setText(orderLabelText(ability->activationCode, o));
    }
    if (ability)
        logLine("Ability unit type selected " + std::to_string(group) + "  ", ability->name);
}

bool fixedTablePair(const AbilityChoiceContext& context, Pair& pair) {
    const int(*table)[2] = nullptr;
    if (context.mapRegistryIndex <= 0)
        table = firstMapPairs;
    else if (context.mapRegistryIndex == 1)
        table = secondMapPairs;
    else
        return false;
    int row = std::clamp(context.roundsPlayed, 0, roundsInFixedTable - 1);
    pair = {table[row][0], table[row][1]};
    return true;
}
}

AbilityChooser::AbilityChooser() = default;

void AbilityChooser::assignAbilities(AbilityCatalogue& catalogue, const AbilityChoiceContext& context,
                                     Ability* groupAbilities[2]) {
    Pair pair;
    if (!fixedTablePair(context, pair))
        pair = pickPair(poolLevelFor(context));
    assignPair(catalogue, pair, groupAbilities);
}

void AbilityChooser::assignPair(AbilityCatalogue& catalogue, Pair pair, Ability* groupAbilities[2]) {
    groupAbilities[0] = AbilityCatalogue::isIndex(pair.first) ? &catalogue.at(pair.first) : nullptr;
    groupAbilities[1] = AbilityCatalogue::isIndex(pair.second) ? &catalogue.at(pair.second) : nullptr;
    bool same = groupAbilities[0] && groupAbilities[0] == groupAbilities[1];
    bool bothTargetPattern = groupAbilities[0] && groupAbilities[1] &&
                             groupAbilities[0]->kind == AbilityKind::TargetPattern &&
                             groupAbilities[1]->kind == AbilityKind::TargetPattern;
    assignToGroup(groupAbilities[0], 1, same || bothTargetPattern);
    assignToGroup(groupAbilities[1], 2, same || bothTargetPattern);
    catalogue.forgetSweepTargets();
}

AbilityChooser::Pair AbilityChooser::pickPair(int level) {
    if ((samePairs.empty() && mixedPairs.empty()) || level != poolLevel || pairsRebuildPending)
        rebuildPairs(level);
    std::vector<Pair>* source = &samePairs;
    RandomConstrained::Entry draw = combatRandom.draw();
    bool preferSame = !draw.empty() && draw[0];
    if (!(preferSame && !samePairs.empty()) && !mixedPairs.empty())
        source = &mixedPairs;
    Pair pair = source->empty() ? fallbackPair : takeAt(*source, randomIndex(source->size()));
    if (pair == previousPair)
        std::swap(pair.first, pair.second);
    previousPair = pair;
    return pair;
}

void AbilityChooser::rebuildPairs(int level) {
    pairsRebuildPending = false;
    poolLevel = level;
    samePairs.clear();
    mixedPairs.clear();
    std::vector<int> pool = poolFor(level);
    Settings& settings = Settings::shared();
    settings.abilityPool = pool;
    settings.save();
    if (level >= 1 && level <= randomPoolLevelLarge) {
        long sameCount = std::lround(static_cast<float>(pool.size()) * sameShare);
        for (long i = 0; i < sameCount && !pool.empty(); ++i) {
            int index = takeAt(pool, randomIndex(pool.size()));
            samePairs.push_back({index, index});
        }
    }
    std::vector<int> twice;
    for (int index : pool) {
        twice.push_back(index);
        twice.push_back(index);
    }
    drawPairs(twice, samePairs, mixedPairs);
}

std::vector<int> AbilityChooser::poolFor(int level) {
    switch (level) {
    case 0: return {0, 3};
    case 1: return {0, 14, 17};
    case 2: return {2, 6, 14};
    case randomPoolLevelSmall:
    case randomPoolLevelLarge: {
        std::size_t size = level == randomPoolLevelSmall ? randomPoolSizeSmall : randomPoolSizeLarge;
        std::vector<int> saved = usablePool(Settings::shared().abilityPool);
        if (!saved.empty() && !poolRebuildPending)
            return saved;
        poolRebuildPending = false;
        return randomPool(saved, size);
    }
    default: return {};
    }
}
