#pragma once
#include "ui/SceneWithTitleLogoAndVersion.h"

// The title menu: New Game, Settings, Send Feedback and Quit under the title picture.
class SceneMainMenu : public SceneWithTitleLogoAndVersion {
public:
    SceneMainMenu();
};
