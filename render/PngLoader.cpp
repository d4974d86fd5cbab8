#include "render/PngLoader.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <cstring>
#include <lodepng.h>

unsigned nextPowerOfTwo(unsigned side) {
    unsigned power = 1;
    while (power < side)
        power <<= 1;
    return power;
}

PngImage padToPowerOfTwo(const std::vector<std::uint8_t>& rgba, unsigned width, unsigned height, bool flipRows) {
    PngImage image;
    image.width = width;
    image.height = height;
    image.paddedWidth = nextPowerOfTwo(width);
    image.paddedHeight = nextPowerOfTwo(height);
    image.uScale = static_cast<float>(width) / static_cast<float>(image.paddedWidth);
    image.vScale = static_cast<float>(height) / static_cast<float>(image.paddedHeight);
    image.pixels.assign(static_cast<std::size_t>(image.paddedWidth) * image.paddedHeight * 4, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t paddedRowBytes = static_cast<std::size_t>(image.paddedWidth) * 4;
    for (unsigned y = 0; y < height; ++y) {
        unsigned targetRow = flipRows ? height - 1 - y : y;
        std::memcpy(&image.pixels[targetRow * paddedRowBytes], &rgba[y * rowBytes], rowBytes);
    }
    return image;
}

PngImage loadPng(const std::string& name, bool flipRows) {
    if (name.empty()) {
        logLine("ERROR: Tried to load a texure with no filename");
        return PngImage();
    }
    std::string path = dataPath(DataFolder::Images, name);
    std::vector<unsigned char> rgba;
    unsigned width = 0, height = 0;
    unsigned error = lodepng::decode(rgba, width, height, path, LCT_RGBA, 8);
    if (error) {
        logLine("ERROR: LodePNG error filename = ", quoted(name), " error = ", lodepng_error_text(error));
        return PngImage();
    }
    if (width == 0 || height == 0) {
        logLine("ERROR: LodePNG error one or more dimensions of the image are 0 filename = ", quoted(name));
        return PngImage();
    }
    return padToPowerOfTwo(rgba, width, height, flipRows);
}
