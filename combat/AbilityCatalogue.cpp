#include "combat/AbilityCatalogue.h"

// Placeholder until the catalogue lands: no abilities.
AbilityCatalogue::AbilityCatalogue() = default;

void AbilityCatalogue::forgetSweepTargets() {
    for (std::unique_ptr<Ability>& ability : abilities)
        ability->sweepTarget = nullptr;
}
