#pragma once
#include "ui/SceneWithTitleLogoAndVersion.h"

// The screen shown while the game starts: the title furniture and a small "Loading" panel.
// It is shown once, so it has no transition in.
class SceneLoading : public SceneWithTitleLogoAndVersion {
public:
    SceneLoading();
};
