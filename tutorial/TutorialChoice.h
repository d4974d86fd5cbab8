#pragma once

// Which script teaches the coming round, or -1 for none: on the easiest level the first map
// (or no map) runs the first three scripts in its first three rounds and the last one after
// them, every other map the last one; the next three levels always the last one; harder
// levels none. mapRegistryIndex is -1 without a map or for a map outside the registry;
// roundsPlayed counts the rounds before this one.
int tutorialForRound(int difficultyIndex, int mapRegistryIndex, int roundsPlayed);
