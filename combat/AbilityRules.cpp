#include "combat/AbilityRules.h"

#include "combat/Ability.h"
#include "combat/Turret.h"

// Placeholder rules until the abilities land: nothing is ever active or fires.
namespace abilityRules {
bool isActive(const Ability&, const Turret&) { return false; }
void checkActivation(Ability&, Turret&, float, float) {}
void activate(Ability&, Turret&) {}
void drawSymbol(Ability&, const Turret&, float) {}
void drawActivationPicture(Ability&, int, float) {}
}
