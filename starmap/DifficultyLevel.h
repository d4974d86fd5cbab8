#pragma once
#include <string>
#include <vector>

// Lives at the start of a game by the size of the chosen map.
enum class MapSizeClass { Tiny = 0, Short = 1, Normal = 2 };

// One level of the fixed difficulty table: what the player sees and the factors the combat
// round reads. Eleven levels, index 0 (easiest) to 10.
struct DifficultyLevel {
    const char* difficultyName;
    const char* step;   // names the level's icons, e.g. "0.5" or "6"
    int startLives[3];  // by MapSizeClass
    float turretDamageScale;
    float abilityClockRate;
    float projectileTimeScale;
    float stunScale;
    float shieldHealScale;
    float projectileDamageScale;
    bool turretsHoldFire;
    bool tutorialEligible;

    static constexpr int count = 11;

    // The level at index, or the fallback row for an index outside 0..10 (only a settings
    // file can bring one).
    static const DifficultyLevel& at(int index);

    std::string buttonIcon() const;  // "Symbol Button Large Difficulty " + step + ".png"
    std::string labelIcon() const;   // "Symbol Label Small Difficulty " + step + ".png"

    // The large icons and the names of the eleven levels in order, for the labels that show
    // the chosen level.
    static std::vector<std::string> buttonIcons();
    static std::vector<std::string> names();
};
