#pragma once
#include <memory>
#include <vector>

#include "combat/Ability.h"

// The 26 turret abilities in their fixed order (the index is what the ability pools and the
// settings file refer to), with the projectile templates they share. Built once by the
// combat scene.
class AbilityCatalogue {
public:
    static constexpr int size = 26;

    AbilityCatalogue();

    Ability& at(int index) { return *abilities[static_cast<std::size_t>(index)]; }
    static bool isIndex(int index) { return index >= 0 && index < size; }
    // Forgets every ability's sweep target (at each round's set-up).
    void forgetSweepTargets();

    std::vector<std::unique_ptr<Ability>> abilities;
};
