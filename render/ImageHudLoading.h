#pragma once
#include "render/ImageHud3x3.h"

// The small frame behind the loading panel, the rewards panel and the tutorial's hint
// boxes, at its owner's fit.
class ImageHudLoading : public ImageHud3x3 {
public:
    static constexpr const char* picture = "Image Hud Loading.png";

    explicit ImageHudLoading(const HudFrameFit& fit) : ImageHud3x3(picture, hudFrameCuts::loading, fit) {}
};
