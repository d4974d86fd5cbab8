/*
 * Builds three picture panels around the space left for a scene's own panel. The title is centred
 * and its measured width sets the left and right edges the lower two line up with, so it has to be
 * made first.
 */
#include "ui/SceneWithTitleLogoAndVersion.h"

#include "platform/BuildConfig.h"
#include "render/Coordinates.h"
#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "render/TextLine.h"
#include "ui/HudTextStatic.h"

const char* const SceneWithTitleLogoAndVersion::titlePicture = "Image Title Velmora.png";
const char* const SceneWithTitleLogoAndVersion::versionPicture = "Game Version Number.png";
const char* const SceneWithTitleLogoAndVersion::logoPicture = "Company Logo - For Main Menu.png";

namespace {
const Color white{1, 1, 1, 1};
const int titleTop = 465;
const int furnitureBottom = -387;

// The panel sits at the origin until placePanel moves it; the caller needs the picture's size
// first.
std::unique_ptr<HudPanel> picturePanel(const std::string& picture) {
    auto panel = std::make_unique<HudPanel>(
        std::make_unique<ImageRect>(picture, 0, 0, AnchorMode::TopLeft, 0, 0, white, 0), HitShape());
    panel->fadeWithBackdrop = true;
    return panel;
}

int pictureWidth(const HudPanel& panel) { return panel.background ? static_cast<int>(panel.background->width) : 0; }
int pictureHeight(const HudPanel& panel) { return panel.background ? static_cast<int>(panel.background->height) : 0; }
}

SceneWithTitleLogoAndVersion::SceneWithTitleLogoAndVersion(const std::string& name) : Scene(name) {
    HudPanel* title = addPanel(picturePanel(titlePicture));
    int titleX = -(pictureWidth(*title) / 2);
    placePanel(*title, titleX, titleTop);

    // The version text is centred in a 298-pixel field that starts 66 pixels into the plate.
    HudPanel* version = addPanel(picturePanel(versionPicture));
    int plateWidth = pictureWidth(*version);
    // Lines up right edges and puts the plate's bottom at furnitureBottom. With a title 1000 wide
    // and a plate 400 by 100, x is -500 + 1000 - 400 = 100 and the top is -287.
    placePanel(*version, titleX + pictureWidth(*title) - plateWidth, pictureHeight(*version) + furnitureBottom);
    auto text =
        std::make_unique<ImageTextStatic>(33, std::string("Version ") + buildConfig::version, 0.0f, -13.0f, white);
    // Set after construction because centring needs the width of the finished text.
    text->offsetX = coords::toGL(static_cast<float>(centredLeft(66, 298, text->textWidth)));
    version->addComponent(std::make_unique<HudTextStatic>(std::move(text)), 0);

    HudPanel* logo = addPanel(picturePanel(logoPicture));
    placePanel(*logo, titleX, pictureHeight(*logo) + furnitureBottom);
}
