#pragma once
#include "render/ImageHudSliced.h"

// The frame of the feedback screen: "Image Hud With 2 Buttons and Text.png" drawn 726 × 330
// reference pixels, a band of its rows tiled to make room for two lines of text above the
// two buttons.
class ImageHudWith2ButtonsAndText : public ImageHudSliced {
public:
    ImageHudWith2ButtonsAndText();
};
