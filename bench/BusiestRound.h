#pragma once

class SceneCombat;

// The busiest combat round the game can make, for the benchmarks: projectile-heavy abilities
// ("Reduce HP Small" and "EMP Bolt Activated By Timer") on both turret groups on the hardest
// level, every ship ordered into the attack circle onto a turret of its own group.
namespace busiestRound {
// Sets the round up in the combat scene (made active and settled).
void prepare(SceneCombat& combat);
// Puts every unit back to full hit points, so that all six ships keep firing and the bolts
// keep exploding on them.
void keepEveryoneStanding();
}
