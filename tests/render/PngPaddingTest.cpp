#include "render/PngLoader.h"
#include "platform/Log.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
TEST(PngPaddingTest, PadsToPowersOfTwoAndScalesTheTextureCoordinates) {
    struct Case { unsigned w, h, paddedW, paddedH; };
    const Case cases[] = {{100, 30, 128, 32}, {64, 64, 64, 64}, {1, 1, 1, 1}, {129, 3, 256, 4}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rgba(c.w * c.h * 4, 255);
        PngImage image = padToPowerOfTwo(rgba, c.w, c.h, true);
        EXPECT_EQ(image.paddedWidth, c.paddedW);
        EXPECT_EQ(image.paddedHeight, c.paddedH);
        EXPECT_FLOAT_EQ(image.uScale, float(c.w) / float(c.paddedW));
        EXPECT_FLOAT_EQ(image.vScale, float(c.h) / float(c.paddedH));
        EXPECT_EQ(image.pixels.size(), std::size_t(c.paddedW) * c.paddedH * 4);
    }
}

TEST(PngPaddingTest, FlippingPutsTheBottomRowFirstAndPaddingIsTransparent) {
    // A 3 × 2 picture: top row red, bottom row blue.
    std::vector<std::uint8_t> rgba;
    for (int x = 0; x < 3; ++x) rgba.insert(rgba.end(), {255, 0, 0, 255});
    for (int x = 0; x < 3; ++x) rgba.insert(rgba.end(), {0, 0, 255, 255});
    PngImage flipped = padToPowerOfTwo(rgba, 3, 2, true);
    EXPECT_EQ(flipped.pixels[2], 255) << "first row in memory is the bottom (blue) row";
    EXPECT_EQ(flipped.pixels[4 * 4 + 0], 255) << "second row is the top (red) row";
    EXPECT_EQ(flipped.pixels[3 * 4 + 3], 0) << "the added column is transparent";
    PngImage kept = padToPowerOfTwo(rgba, 3, 2, false);
    EXPECT_EQ(kept.pixels[0], 255) << "without flipping the top row stays first";
}

TEST(PngLoaderTest, LoadsFromTheDataFolderAndLogsFailures) {
    TemporaryHome home;
    openLog();
    TemporaryDataFolder data;
    data.writePng("Wide.png", 100, 30, 0x00ff00ffu);
    data.writeFile("Data/Images/Broken.png", "not a png");
    PngImage wide = loadPng("Wide.png", false);
    EXPECT_EQ(wide.width, 100u);
    EXPECT_EQ(wide.paddedWidth, 128u);
    EXPECT_EQ(wide.pixels[1], 255);
    EXPECT_TRUE(loadPng("Missing.png", true).pixels.empty());
    EXPECT_TRUE(loadPng("Broken.png", true).pixels.empty());
    EXPECT_TRUE(loadPng("", true).pixels.empty());
    std::vector<std::string> lines = readLines(newestLog(home));
    auto has = [&](const std::string& prefix) {
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has("ERROR: LodePNG error filename = \"Missing.png\" error = "));
    EXPECT_TRUE(has("ERROR: LodePNG error filename = \"Broken.png\" error = "));
    EXPECT_TRUE(has("ERROR: Tried to load a texure with no filename"));
}
}
