#pragma once
#include <string>
#include <vector>

#include "ui/Scene.h"

class HudLabelSmall;
class HudLabelSmallWithQty;

// What the top HUD's difficulty label can show: one icon and one name per level.
struct TopHudLabels {
    std::vector<std::string> difficultyIcons;
    std::vector<std::string> difficultyNames;
};

// The figures of the game in progress that the top HUD shows.
struct TopHudValues {
    int difficultyIndex = 0;
    int roundsPlayed = 0;
    int lives = 0;
    int coins = 0;
};

// A scene of the game in progress (the star map, the combat round): the top HUD strip with
// the difficulty, the rounds, lives and coins counters and the Menu and Guide buttons, shared
// by every such scene, above the play area. The first such scene builds the strip and the
// last one destroyed releases it, so it goes with the scenes at shutdown.
class SceneWithTopHud : public Scene {
public:
    SceneWithTopHud(const std::string& name, const TopHudLabels& labels);
    ~SceneWithTopHud() override;

    void draw() override;
    void clearHover() override;
    int onMouse(float x, float y, MouseAction action) override;
    // The shared strip counts as HUD over its whole width, its empty part included.
    bool pointerOnHud(float x, float y) const override;

    // Shows the current difficulty and counters of the game run.
    static void showGameRun(const TopHudValues& values);
    static HudPanel* topHud();
    // Deletes the shared strip and forgets the play area, as a new process starts.
    static void releaseTopHud();

    // The play area below the strip, in GL units.
    static float topHudOffsetY, playAreaLeft, playAreaRight, playAreaTop, playAreaBottom;

private:
    static void buildTopHud(const TopHudLabels& labels);
};
