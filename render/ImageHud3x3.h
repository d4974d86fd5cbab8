#pragma once
#include <string>

#include "render/HudFrameCuts.h"
#include "render/ImageHudSliced.h"

// The panel background most panels use: a picture cut into three columns and three rows
// whose corners keep their size, whose middle column stretches to the panel's width and
// whose middle row repeats to its height, by the picture's cuts and the panel's fit.
class ImageHud3x3 : public ImageHudSliced {
public:
    ImageHud3x3(const std::string& picture, const HudFrameCuts& cuts, const HudFrameFit& fit);
};
