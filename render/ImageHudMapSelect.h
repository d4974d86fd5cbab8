#pragma once
#include "render/ImageHudSliced.h"

// The frame of the map selection screen: "Image Hud Map Select - With Page Buttons.png"
// cut into seven columns and three rows and drawn 1241 × 789 reference pixels.
class ImageHudMapSelect : public ImageHudSliced {
public:
    ImageHudMapSelect();
};
