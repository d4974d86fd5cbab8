#pragma once
#include "render/ImageHudSliced.h"

// The frame of the new-game screen: "Image Hud New Game Blue.png" drawn 1054 × 638
// reference pixels, with a bay for each of the two buttons on its bottom row.
class ImageHudNewGame : public ImageHudSliced {
public:
    ImageHudNewGame();
};
