#pragma once
#include <utility>
#include <vector>

#include "combat/RandomConstrained.h"

class AbilityCatalogue;
struct Ability;

// What the choice of a round's abilities depends on: how many rounds the game has played
// before this one, and the map (its registry index, -1 when there is none or it is not in the
// registry, and its size class, -1 without a map).
struct AbilityChoiceContext {
    int roundsPlayed = 0;
    int mapRegistryIndex = -1;
    int mapSizeClass = -1;
};

// Chooses the two turret groups' abilities for each round: fixed tables on the first two
// maps, otherwise pools by map size (saved in the settings file) broken into pairs of the
// same and of different abilities, drawn without repeating the last pair. Then it numbers
// the turrets' activation order, labels them and sets their offsets on the ability clock.
class AbilityChooser {
public:
    using Pair = std::pair<int, int>;

    AbilityChooser();

    // The last step of a round's set-up: gives the turrets of the shared round their
    // abilities out of the catalogue and logs the choice. groupAbilities receives group 1's and
    // group 2's ability (or none).
    void assignAbilities(AbilityCatalogue& catalogue, const AbilityChoiceContext& context, Ability* groupAbilities[2]);
    // Gives the turrets of the shared round group 1's and group 2's ability of the pair
    // (catalogue indices, -1 for none): their activation order, labels and clock offsets, and
    // the log lines. Every ability's sweep target is forgotten.
    static void assignPair(AbilityCatalogue& catalogue, Pair pair, Ability* groupAbilities[2]);

    bool poolRebuildPending = true;    // set at every new game
    bool pairsRebuildPending = false;  // set at a new game unless the map is Tiny
    int poolLevel = -1;
    Pair previousPair{-1, -1};
    std::vector<Pair> mixedPairs, samePairs;
    RandomConstrained combatRandom{1, 1, {2, 1}};

private:
    // Steps of the choice off the first two maps: the pair for a level, the pools and pairs
    // behind it, and the pool of a level.
    Pair pickPair(int level);
    void rebuildPairs(int level);
    std::vector<int> poolFor(int level);
};
