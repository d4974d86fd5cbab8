#pragma once
#include "ui/Scene.h"

// The menu reached from the top HUD during a game: Surrender, Settings, Send Feedback, Back
// to the game and Quit.
class SceneInGameMenu : public Scene {
public:
    SceneInGameMenu();
};
