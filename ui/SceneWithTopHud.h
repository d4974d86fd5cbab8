#pragma once
#include "ui/Scene.h"

class HudLabelSmall;
class HudLabelSmallWithQty;

// A scene of the game in progress (the star map, the combat round): the top HUD strip with
// the difficulty, the rounds, lives and coins counters and the Menu and Guide buttons, shared
// by every such scene, above the play area.
class SceneWithTopHud : public Scene {
public:
    explicit SceneWithTopHud(const std::string& name);

    void draw() override;
    void clearHover() override;
    int onMouse(float x, float y, int action) override;

    // Shows the current difficulty and counters of the game run.
    static void refreshTopHud();
    static HudPanel* topHud();

    // The play area below the strip, in GL units.
    static float topHudOffsetY, playAreaLeft, playAreaRight, playAreaTop, playAreaBottom;

private:
    static void buildTopHud();
};
