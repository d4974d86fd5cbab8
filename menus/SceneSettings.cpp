/*
 * Builds the settings panel and keeps its display-mode button up to date. The constructor binds
 * the check boxes to fields of the shared Settings and keeps plain pointers to the sliders and the
 * two mode buttons, which the panel owns. Each update() then reads the fullscreen flag and shows
 * one of those two buttons.
 */
#include "menus/SceneSettings.h"

#include "platform/Settings.h"
#include "render/ImageHudGenericV2.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudCheckboxAndLabel.h"
#include "ui/HudSlider.h"

SceneSettings::SceneSettings() : Scene("Settings") {
    auto background =
        std::make_unique<ImageHudGenericV2>("Image Hud Generic v2 Blue.png", HudFrameFit{64, 469, -2, 313});
    auto panel =
        std::make_unique<HudPanel>(std::move(background), "Symbol Button LArge Settings.png", "Settings", HitShape());
    // Taken by reference because the check boxes keep addresses of its fields; a local copy would
    // be gone once the constructor returns.
    Settings& settings = Settings::shared();
    musicSlider = panel->add(
        std::make_unique<HudSlider>("Symbol Slider Volume Music.png", "Music Volume", cmdMusicVolume, 61.0f, -161.0f),
        0);
    soundSlider = panel->add(
        std::make_unique<HudSlider>("Symbol Slider Volume Sound.png", "Sound Volume", cmdSoundVolume, 61.0f, -251.0f),
        0);
    panel->addComponent(
        std::make_unique<HudCheckboxAndLabel>("Vertical Sync", -310.0f, cmdVerticalSync, &settings.verticalSync), 0);
    panel->addComponent(
        std::make_unique<HudCheckboxAndLabel>("Frame Limit", -388.0f, cmdFrameLimit, &settings.frameLimit), 0);
    fullscreenButton =
        panel->add(std::make_unique<HudButtonLargeLong>("Fullscreen", cmdToggleDisplayMode,
                                                        "Symbol Button Large Fullscreen.png", 55.0f, -459.0f),
                   0);
    // Shares its place and its command with the Fullscreen button, so one of the two must be
    // hidden at any time.
    windowedButton =
        panel->add(std::make_unique<HudButtonLargeLong>("Windowed", cmdToggleDisplayMode,
                                                        "Symbol Button Large Windowed.png", 55.0f, -459.0f),
                   0);
    // Keeps the two from overlapping before the first update().
    windowedButton->setMode(HudComponent::Hidden);
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Back", cmdSettingsBack, "Symbol Button Large Back.png",
                                                              55.0f, -537.0f, 2),
                        0);
    centrePanel(*addPanel(std::move(panel)));
    logLoaded();
}

// The one button place always offers the mode the window is not in.
bool SceneSettings::update(float dt) {
    // Read anew on each call, so a mode change made elsewhere shows as well.
    bool fullscreen = Settings::shared().fullscreen;
    fullscreenButton->setMode(fullscreen ? HudComponent::Hidden : HudComponent::Normal);
    windowedButton->setMode(fullscreen ? HudComponent::Normal : HudComponent::Hidden);
    return Scene::update(dt);
}
