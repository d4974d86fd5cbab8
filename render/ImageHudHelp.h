#pragma once
#include "render/ImageHudSliced.h"

// The large frame of the guide: "Image Hud Help.png" cut into five columns and three rows
// and drawn 1758 × 918 reference pixels, its middle band tiled down the page.
class ImageHudHelp : public ImageHudSliced {
public:
    ImageHudHelp();
};
