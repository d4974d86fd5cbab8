#pragma once

class StarMap;
class StarMapPoint;

// The state of the player's run across the star map: the chosen difficulty and map, and the
// counters of the game in progress. One instance, shared by set-up, navigation and combat.
struct GameRun {
    static GameRun& shared();

    // Chooses the difficulty level (never below 0) and the values that follow from it.
    void selectDifficulty(int index);
    // Chooses the star map by its registry index.
    void selectMap(int index);

    StarMap* currentMap = nullptr;        // the map being played, one of the registry's
    StarMapPoint* currentPoint = nullptr;  // the point entered for the current round, or none
    int difficultyIndex = 0;
    int selectedMapIndex = 0;
    float turretDamageScale = 0.5714286f;  // the current level's, read by the combat round
    int lives = 0;
    int coins = 0;
    int roundsPlayed = 0;
};
