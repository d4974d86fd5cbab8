#pragma once

struct Ability;
class Turret;

// How abilities act during a round: whether one is active, when it activates, what it does,
// and its pictures on the turrets and at the station centre. All of it reads the shared
// combat round (ships, turrets, projectiles, the ability clock).
namespace abilityRules {
// Whether the turret's ability is active at the present ability-clock value.
bool isActive(const Ability& ability, const Turret& turret);
// The activation check of every turret update, given the hit points before and after it.
void checkActivation(Ability& ability, Turret& turret, float previousHp, float hp);
// The ability's effect, fired by turret.
void activate(Ability& ability, Turret& turret);
// The flat grey the symbol is drawn with now (blinking in the warning, white while it acts),
// or -1 for the symbol's own colours.
float symbolGrey(const Ability& ability, const Turret& turret);
// The ability's symbol on the turret, with its warning blink and activation flash.
void drawSymbol(Ability& ability, const Turret& turret, float alpha);
// The activation-kind picture at the station centre for group 1 (above) or 2 (below).
void drawActivationPicture(Ability& ability, int group, float alpha);
}
