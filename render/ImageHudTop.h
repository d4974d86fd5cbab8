#pragma once
#include "render/ImageHudSliced.h"

// The strip along the top of the screen behind the top HUD: "Image Hud Top.png" as one row
// of seven columns spanning the 1920 reference pixels of the screen's width, at the
// picture's own height. Drawn with the sprite program.
class ImageHudTop : public ImageHudSliced {
public:
    ImageHudTop();
};
