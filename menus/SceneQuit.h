#pragma once
#include "ui/Scene.h"

// Asks whether to quit the game in progress: Back to the in-game menu, or Quit.
class SceneQuit : public Scene {
public:
    SceneQuit();
};
