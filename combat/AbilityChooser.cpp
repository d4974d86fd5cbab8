#include "combat/AbilityChooser.h"

// Placeholder until the choice lands: no group carries an ability.
AbilityChooser::AbilityChooser() = default;

void AbilityChooser::assignAbilities(AbilityCatalogue&, const AbilityChoiceContext&, Ability* groupAbilities[2]) {
    groupAbilities[0] = groupAbilities[1] = nullptr;
}
