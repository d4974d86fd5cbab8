#pragma once
#include "ui/Scene.h"

// A title-menu scene: the game's title picture, the version plate and the maker's logo above
// and below its own panel. The three pictures fade with the backdrop during start-up.
class SceneWithTitleLogoAndVersion : public Scene {
public:
    explicit SceneWithTitleLogoAndVersion(const std::string& name);

    static const char* const titlePicture;
    static const char* const versionPicture;
    static const char* const logoPicture;
};
