#pragma once
#include "ui/Scene.h"

class HudButtonLargeLong;
class HudLabelLarge;
class HudLabelLargeMap;
class StarMap;

// The screen before a game: the chosen difficulty and map with the buttons that change them,
// Play and Back. The first map, "Beginner 1", is always played at the first level: choosing
// it puts the level aside (and the difficulty out of reach) until another map is chosen.
class SceneNewGame : public Scene {
public:
    // The map played only at the first level.
    static constexpr int beginnerMapIndex = 0;

    SceneNewGame();

    // The difficulty label shows the current level (no icon and no name outside the table).
    void refreshNewGameLabels();
    // Shows the chosen map and applies the "Beginner 1" rule to the level. Returns whether the
    // level changed, so that the difficulty list can be marked again.
    bool showChosenMap(StarMap* map, int registryIndex);

    HudLabelLarge* difficultyLabel = nullptr;
    HudLabelLargeMap* mapPreview = nullptr;
    HudButtonLargeLong* difficultyButton = nullptr;
    int savedDifficulty = -1;  // the level to restore when "Beginner 1" is left, -1 for none
};
