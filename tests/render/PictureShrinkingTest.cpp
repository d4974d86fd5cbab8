#include "render/PictureShrinking.h"

#include <gtest/gtest.h>

namespace {
PngImage padded(unsigned width, unsigned height, unsigned paddedWidth, unsigned paddedHeight) {
    PngImage picture;
    picture.width = width;
    picture.height = height;
    picture.paddedWidth = paddedWidth;
    picture.paddedHeight = paddedHeight;
    picture.pixels.assign(std::size_t(paddedWidth) * paddedHeight * 4, 0);
    return picture;
}

void setPixel(PngImage& picture, unsigned x, unsigned y, std::uint32_t rgba) {
    std::uint8_t* p = &picture.pixels[(std::size_t(y) * picture.paddedWidth + x) * 4];
    for (int c = 0; c < 4; ++c)
        p[c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
}

std::uint32_t pixel(const PngImage& picture, unsigned x, unsigned y) {
    const std::uint8_t* p = &picture.pixels[(std::size_t(y) * picture.paddedWidth + x) * 4];
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

TEST(PictureShrinkingTest, SidesShrinkByOnePowerOfTwoAndKeepTheirShape) {
    struct Case {
        unsigned width, height, paddedWidth, paddedHeight;
        unsigned expectedPaddedWidth, expectedPaddedHeight, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {2048, 2048, 2048, 2048, 256, 256, 256, 256},  // square: both sides by 8
        {3000, 1000, 4096, 1024, 256, 64, 187, 62},    // wide: the larger side sets the factor
        {1, 5000, 1, 8192, 1, 256, 1, 156},            // a side of 1 stays 1
        {200, 100, 256, 128, 256, 128, 200, 100},      // small enough already
    };
    for (const Case& c : cases) {
        PngImage small = shrinkToFit(padded(c.width, c.height, c.paddedWidth, c.paddedHeight), 256);
        EXPECT_EQ(small.paddedWidth, c.expectedPaddedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(small.paddedHeight, c.expectedPaddedHeight) << c.width << " x " << c.height;
        EXPECT_EQ(small.width, c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(small.height, c.expectedHeight) << c.width << " x " << c.height;
        EXPECT_EQ(small.pixels.size(), std::size_t(small.paddedWidth) * small.paddedHeight * 4);
    }
}

// Transparent pixels count for the coverage but not for the colour: an edge of the ship
// against the padding keeps its colour and only grows more transparent.
TEST(PictureShrinkingTest, AveragesColourByAlpha) {
    PngImage picture = padded(512, 512, 512, 512);
    setPixel(picture, 0, 0, 0xff2000ffu);  // one opaque pixel in the first 2 x 2 block
    for (unsigned x = 2; x < 4; ++x)
        for (unsigned y = 0; y < 2; ++y)
            setPixel(picture, x, y, x == 2 ? 0x0000ff80u : 0x00ff0080u);  // two blues, two greens, half opaque
    PngImage small = shrinkToFit(picture, 256);
    EXPECT_EQ(pixel(small, 0, 0), 0xff20003fu);
    EXPECT_EQ(pixel(small, 1, 0), 0x007f7f80u);
    EXPECT_EQ(pixel(small, 2, 0), 0x00000000u);
}
}
