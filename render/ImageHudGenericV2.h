#pragma once
#include "render/ImageHud3x3.h"

// The background of the settings and result panels, on the second generic frame in blue,
// red or green. The scenes give it the slicing; it draws as any ImageHud3x3.
class ImageHudGenericV2 : public ImageHud3x3 {
public:
    using ImageHud3x3::ImageHud3x3;
};
