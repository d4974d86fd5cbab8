#pragma once
#include "render/ImageHud3x3.h"

// The small frame behind the loading panel, the rewards panel and the tutorial's hint
// boxes. Each owner gives it the slicing and its content size; it draws as any ImageHud3x3.
class ImageHudLoading : public ImageHud3x3 {
public:
    using ImageHud3x3::ImageHud3x3;
};
