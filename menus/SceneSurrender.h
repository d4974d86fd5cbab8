#pragma once
#include "ui/Scene.h"

// Asks whether to give up the game in progress: Back to the in-game menu, or Surrender.
class SceneSurrender : public Scene {
public:
    SceneSurrender();
};
