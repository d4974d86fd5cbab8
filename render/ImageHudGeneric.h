#pragma once
#include "render/ImageHud3x3.h"

// The background of the menu panels, on the generic blue frame. The scenes give it the
// slicing of that picture; it draws as any ImageHud3x3.
class ImageHudGeneric : public ImageHud3x3 {
public:
    using ImageHud3x3::ImageHud3x3;
};
