#pragma once
#include "render/ImageHud3x3.h"

// The background of the difficulty list, on the frame with short buttons and page buttons.
// The scene gives it the slicing; it draws as any ImageHud3x3.
class ImageHudGenericWithButtons : public ImageHud3x3 {
public:
    using ImageHud3x3::ImageHud3x3;
};
