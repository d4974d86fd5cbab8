/*
 * Reduces a picture with a box filter: shrinkToFit picks one whole factor for both sides, works
 * out the block of source pixels behind each new pixel and has averageBlock fill them in one by
 * one. The source is only read.
 */
#include "render/PictureShrinking.h"

#include <algorithm>

namespace {
// The average of a block of pixels of the source, alpha-weighted.
void averageBlock(const PngImage& source, unsigned left, unsigned top, unsigned blockWidth, unsigned blockHeight,
                  std::uint8_t* out) {
    std::uint64_t weighted[3] = {0, 0, 0};
    std::uint64_t alpha = 0;
    for (unsigned y = top; y < top + blockHeight; ++y)
        for (unsigned x = left; x < left + blockWidth; ++x) {
            const std::uint8_t* p = &source.pixels[(std::size_t(y) * source.paddedWidth + x) * 4];
            for (int c = 0; c < 3; ++c)
                weighted[c] += std::uint64_t(p[c]) * p[3];
            alpha += p[3];
        }
    const std::uint64_t count = std::uint64_t(blockWidth) * blockHeight;
    // Dividing by the summed alpha undoes the weighting: an opaque 200 beside a transparent 0
    // stays 200, with alpha 255 / 2 = 127. A wholly transparent block becomes black instead of
    // dividing by zero.
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(alpha ? weighted[c] / alpha : 0);
    out[3] = static_cast<std::uint8_t>(alpha / count);
}
}

PngImage shrinkToFit(const PngImage& picture, unsigned maxSide) {
    const unsigned larger = std::max(picture.paddedWidth, picture.paddedHeight);
    // A zero maxSide would divide by zero below, and a pixel buffer of another size would be read
    // out of bounds.
    if (larger <= maxSide || maxSide == 0 ||
        picture.pixels.size() != std::size_t(picture.paddedWidth) * picture.paddedHeight * 4)
        return picture;
    const unsigned factor = larger / maxSide;
    PngImage small;
    // A thin side stops at 1: 4096 × 2 with maxSide 1024 has factor 4 and becomes 1024 × 1, from
    // blocks 4 wide and 2 high.
    small.paddedWidth = std::max(1u, picture.paddedWidth / factor);
    small.paddedHeight = std::max(1u, picture.paddedHeight / factor);
    const unsigned blockWidth = picture.paddedWidth / small.paddedWidth;
    const unsigned blockHeight = picture.paddedHeight / small.paddedHeight;
    small.width = std::max(1u, picture.width / blockWidth);
    small.height = std::max(1u, picture.height / blockHeight);
    small.uScale = static_cast<float>(small.width) / static_cast<float>(small.paddedWidth);
    small.vScale = static_cast<float>(small.height) / static_cast<float>(small.paddedHeight);
    small.pixels.resize(std::size_t(small.paddedWidth) * small.paddedHeight * 4);
    for (unsigned y = 0; y < small.paddedHeight; ++y)
        for (unsigned x = 0; x < small.paddedWidth; ++x)
            averageBlock(picture, x * blockWidth, y * blockHeight, blockWidth, blockHeight,
                         &small.pixels[(std::size_t(y) * small.paddedWidth + x) * 4]);
    return small;
}
