#pragma once

// The end of a game: the victory or defeat scene with its summary of the run, and the way on
// from it to a new game.
namespace gameResults {
// The round at the exit was won: the victory scene shows the run and follows (out-sequence 2
// of the scene being left, when it has one). Nothing happens without a victory scene.
void showVictory();
// The player surrendered or has no lives or ships left: the defeat scene shows the run and
// follows (out-sequence 0). Nothing happens without a defeat scene.
void showDefeat();
// Next on either result: the map played goes back to its start (only its start points
// discovered) and the new-game scene follows.
void finishGame();
}
