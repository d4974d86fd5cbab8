#pragma once

struct DifficultyLevel;
class StarMap;
class StarMapPoint;
struct TopHudLabels;

// The state of the player's run across the star map: the chosen difficulty and map, and the
// counters of the game in progress. One instance, shared by set-up, navigation and combat.
struct GameRun {
    static GameRun& shared();

    // Chooses the difficulty level (never below 0) and the values that follow from it.
    void selectDifficulty(int index);
    // Chooses the star map by its registry index, clamped to the registry, and shows it on
    // the set-up screens; markPanel also marks it on the map list (the list marks a pressed
    // map itself). Choosing "Beginner 1" or leaving it changes the level by its rule.
    void selectMap(int index, bool markPanel);
    // The current level's row of the difficulty table (its fallback row outside 0 to 10).
    const DifficultyLevel& level() const;
    // The registry index of the map being played, or -1 when none is (or it is not in the registry).
    int currentMapRegistryIndex() const;
    // The size class of the map being played, or -1 without one.
    int currentMapSizeClass() const;
    // Whether the point the round is played for holds the exit.
    bool currentPointIsExit() const;
    // Shows the difficulty and the counters in the top HUD of the star map and the round.
    void refreshTopHud() const;
    // The names and icons of the difficulty levels, for the top HUD's difficulty label.
    static TopHudLabels topHudLabels();

    StarMap* currentMap = nullptr;         // the map being played, one of the registry's
    StarMapPoint* currentPoint = nullptr;  // the point entered for the current round, or none
    int difficultyIndex = 0;
    int selectedMapIndex = 0;
    float turretDamageScale = 0.5714286f;  // the current level's, read by the combat round
    int lives = 0;
    int coins = 0;
    int roundsPlayed = 0;
};
