#pragma once
#include "render/ImageHud3x3.h"

// The background of the difficulty list, on the frame with short buttons and page buttons,
// at the scene's fit.
class ImageHudGenericWithButtons : public ImageHud3x3 {
public:
    explicit ImageHudGenericWithButtons(const HudFrameFit& fit)
        : ImageHud3x3("Image Hud Generic Short Button Blue With Page Buttons.png", hudFrameCuts::genericWithButtons,
                      fit) {}
};
