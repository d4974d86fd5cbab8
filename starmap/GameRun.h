#pragma once

// The state of the player's run across the star map: the chosen difficulty and map, and the
// counters of the game in progress. One instance, shared by set-up, navigation and combat.
struct GameRun {
    static GameRun& shared();

    int difficultyIndex = 0;
    int selectedMapIndex = 0;
    int lives = 0;
    int coins = 0;
    int roundsPlayed = 0;
};
