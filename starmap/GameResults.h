#pragma once

// The end of a game: the victory or defeat scene with its summary of the run.
namespace gameResults {
// The round at the exit was won: the victory scene follows (out-sequence 2).
void showVictory();
// The player surrendered or has no lives or ships left: the defeat scene follows (out-sequence 0).
void showDefeat();
}
