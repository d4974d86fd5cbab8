#pragma once
#include <string>

#include "render/ImageHudSliced.h"

// The panel background most panels use: a picture cut into three columns and three rows
// whose corners keep their size, whose middle column stretches to the panel's width and
// whose middle row repeats to its height. widthValue and heightValue are the panel's
// content size, measured against widthBase and heightBase, the size the picture fits as
// it is; a negative value keeps the picture's own size in that direction.
class ImageHud3x3 : public ImageHudSliced {
public:
    // noLeftAndBottom drops the left column and the bottom row from the screen (the panel
    // sits against the screen's left and bottom edges) while the middle column still shows
    // its own piece of the picture.
    ImageHud3x3(const std::string& picture, int left, int middleWidth, int right, int top, int middleHeight, int bottom,
                int widthValue, int heightValue, int widthBase, int heightBase, bool noLeftAndBottom);
};
