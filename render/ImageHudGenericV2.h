#pragma once
#include <string>

#include "render/ImageHud3x3.h"

// The background of the settings and result panels, on the second generic frame in blue,
// red or green (the picture of that colour), at the scene's fit.
class ImageHudGenericV2 : public ImageHud3x3 {
public:
    ImageHudGenericV2(const std::string& picture, const HudFrameFit& fit)
        : ImageHud3x3(picture, hudFrameCuts::genericV2, fit) {}
};
