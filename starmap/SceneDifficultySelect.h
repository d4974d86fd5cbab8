#pragma once
#include "ui/Scene.h"

// The list of the eleven difficulty levels, six to a page, with the chosen level kept lit.
class SceneDifficultySelect : public Scene {
public:
    SceneDifficultySelect();

    // Shows the page holding the level with the level's button and the page's button lit.
    void markLevel(int index);

    HudPanel* panel = nullptr;
};
