#pragma once
#include "ui/Scene.h"

// The guide: one large panel with the section labels About, Navigation and Combat down its
// left side, numbered page buttons under each, and the page of the button under the pointer
// (or of the last one pressed) on the right. Back returns to the scene that opened it.
// The page shown stays between visits because the scene is kept.
class SceneHelp : public Scene {
public:
    SceneHelp();

    HudPanel* guidePanel = nullptr;  // the scene's only panel
};
