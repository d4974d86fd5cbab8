#pragma once
#include "render/ImageHud3x3.h"

// The background of the menu panels, on the generic blue frame, at the scene's fit.
class ImageHudGeneric : public ImageHud3x3 {
public:
    explicit ImageHudGeneric(const HudFrameFit& fit)
        : ImageHud3x3("Image Hud Generic Blue.png", hudFrameCuts::generic, fit) {}
};
