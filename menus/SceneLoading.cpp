/*
 * Builds the start-up screen and names the pictures it needs; pictures() is static, so the list
 * can be had before the scene exists.
 */
#include "menus/SceneLoading.h"

#include "render/ImageHudLoading.h"
#include "render/ImageTextStatic.h"
#include "render/SpaceBackdrop.h"

SceneLoading::SceneLoading() : SceneWithTitleLogoAndVersion("Loading") {
    auto background = std::make_unique<ImageHudLoading>(HudFrameFit{400, 125, 108, 107});
    auto text = std::make_unique<ImageTextStatic>(47, "Loading", 124.0f, -42.0f, Color{1, 1, 1, 1});
    HudPanel* panel = addPanel(std::make_unique<HudPanel>(std::move(background), std::move(text), HitShape()));
    centrePanel(*panel);
    // Cleared in the body, after the base constructor, so that anything queued there is dropped
    // too.
    inSequences.clear();
    logLoaded();
}

std::vector<std::string> SceneLoading::pictures() {
    // The backdrop's names come first, then four single ones: layerCount + 4 in all.
    std::vector<std::string> names(SpaceBackdrop::layerPictures,
                                   SpaceBackdrop::layerPictures + SpaceBackdrop::layerCount);
    for (const char* name : {titlePicture, versionPicture, logoPicture, ImageHudLoading::picture})
        names.push_back(name);
    return names;
}
