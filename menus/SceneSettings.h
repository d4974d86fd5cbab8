#pragma once
#include "ui/Scene.h"

class HudButtonLargeLong;
class HudSlider;

// The settings screen: music and sound volume sliders, the vertical-sync and frame-limit
// check boxes (bound to the settings they show), the display-mode button (it always offers
// the other mode) and Back, which saves the settings file.
class SceneSettings : public Scene {
public:
    SceneSettings();
    bool update(float dt) override;

    HudButtonLargeLong* fullscreenButton = nullptr;
    HudButtonLargeLong* windowedButton = nullptr;
    // The volume sliders, which the saved settings are applied to at start-up.
    HudSlider* musicSlider = nullptr;
    HudSlider* soundSlider = nullptr;
};
