#pragma once
#include <string>
#include <vector>

#include "ui/SceneWithTitleLogoAndVersion.h"

// The screen shown while the game starts: the title furniture and a small "Loading" panel.
// It is shown once, so it has no transition in.
class SceneLoading : public SceneWithTitleLogoAndVersion {
public:
    SceneLoading();

    // The pictures of its first frame: the backdrop's, the title furniture's and its own.
    static std::vector<std::string> pictures();
};
