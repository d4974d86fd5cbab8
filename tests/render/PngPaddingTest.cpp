/*
 * Follows a picture from raw pixels to a loaded file: padToPowerOfTwo pads and flips pixels,
 * decodePng turns PNG bytes into a padded picture or a failure, and loadPng reads from the data
 * folder and logs what went wrong. At each level a refused picture has to come back without
 * pixels. The size limit applies to the padded sides, not to the sides in the PNG header.
 */
#include "platform/Log.h"
#include "render/PngLoader.h"
#include "support/PngBytes.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace {
TEST(PngPaddingTest, PadsToPowersOfTwoAndScalesTheTextureCoordinates) {
    struct Case {
        unsigned w, h, paddedW, paddedH;
    };
    // 100 × 30 pads to 128 × 32, so the picture fills 0.78125 of the width and 0.9375 of the
    // height. Sides that are already powers of two, 1 included, stay as they are.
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
    for (int x = 0; x < 3; ++x)
        rgba.insert(rgba.end(), {255, 0, 0, 255});
    for (int x = 0; x < 3; ++x)
        rgba.insert(rgba.end(), {0, 0, 255, 255});
    // The width of 3 pads to 4, so a row takes 16 bytes. Index 2 is the blue byte of the first
    // pixel, 16 the red byte of the second row, and 15 the alpha of the added fourth column.
    PngImage flipped = padToPowerOfTwo(rgba, 3, 2, true);
    EXPECT_EQ(flipped.pixels[2], 255) << "first row in memory is the bottom (blue) row";
    EXPECT_EQ(flipped.pixels[4 * 4 + 0], 255) << "second row is the top (red) row";
    EXPECT_EQ(flipped.pixels[3 * 4 + 3], 0) << "the added column is transparent";
    PngImage kept = padToPowerOfTwo(rgba, 3, 2, false);
    EXPECT_EQ(kept.pixels[0], 255) << "without flipping the top row stays first";
}

TEST(PngPaddingTest, PowersOfTwoBeyond32Bits) {
    // 0 gives 1. Anything above 2^31 rounds up to 2^32, which no longer fits in 32 bits and would
    // wrap to 0 there.
    const std::uint64_t cases[][2] = {{0, 1},
                                      {1, 1},
                                      {3, 4},
                                      {16384, 16384},
                                      {16385, 32768},
                                      {1u << 31, 1u << 31},
                                      {(1u << 31) + 1, std::uint64_t(1) << 32},
                                      {UINT_MAX, std::uint64_t(1) << 32}};
    for (const auto& c : cases)
        EXPECT_EQ(nextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(PngPaddingTest, AShortBufferOrAZeroSideGivesNoPixels) {
    // One byte short of the 24 that a 3 × 2 picture needs. With a width of 0 the buffer is more
    // than long enough, so there it is the zero side that gets refused.
    std::vector<std::uint8_t> rgba(3 * 2 * 4 - 1, 255);
    EXPECT_TRUE(padToPowerOfTwo(rgba, 3, 2, true).pixels.empty());
    EXPECT_TRUE(padToPowerOfTwo(rgba, 0, 2, true).pixels.empty());
}

// A failing case expects padded sides of 0, which also makes the expected pixel count 0.
struct DecodeCase {
    const char* what;
    std::vector<unsigned char> bytes;
    unsigned maxSide;
    PngFailure failure;
    unsigned paddedWidth, paddedHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Failures then show the case's name instead of its bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.what; }

class PngDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PngDecodeTest, RefusesWhatItCannotHoldBeforeDecoding) {
    const DecodeCase& c = GetParam();
    PngImage image = decodePng(c.bytes.data(), c.bytes.size(), true, c.maxSide);
    EXPECT_EQ(image.failure, c.failure);
    EXPECT_EQ(image.paddedWidth, c.paddedWidth);
    EXPECT_EQ(image.paddedHeight, c.paddedHeight);
    EXPECT_EQ(image.pixels.size(), std::size_t(c.paddedWidth) * c.paddedHeight * 4);
}

std::vector<unsigned char> truncated(std::vector<unsigned char> bytes) {
    // A PNG ends with an IEND chunk of 12 bytes, so cutting 20 also damages the chunk before it.
    // The input must hold at least 20 bytes, or the unsigned subtraction wraps.
    bytes.resize(bytes.size() - 20);
    return bytes;
}

// With a limit of 64, a side of 33 pads to exactly 64 and passes, while 65 pads to 128 and is
// refused. The header claiming 300 × 200 passes the size check and fails only in decoding. The
// names become test names, where GoogleTest allows only letters, digits and underscores, so what
// must contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngDecodeTest,
    ::testing::Values(
        DecodeCase{"small", pngBytes::picture(100, 30), pngDefaultMaxSide, PngFailure::None, 128, 32},
        DecodeCase{"paddedSideAtTheLimit", pngBytes::picture(64, 33), 64, PngFailure::None, 64, 64},
        DecodeCase{"paddedSideAboveTheLimit", pngBytes::picture(65, 10), 64, PngFailure::TooLarge, 0, 0},
        DecodeCase{"widestAtTheDefaultLimit", pngBytes::picture(16384, 1), pngDefaultMaxSide, PngFailure::None, 16384,
                   1},
        DecodeCase{"widerThanTheDefaultLimit", pngBytes::picture(20000, 1), pngDefaultMaxSide, PngFailure::TooLarge, 0,
                   0},
        DecodeCase{"headerClaiming17000Square", pngBytes::claimingSize(17000, 17000), pngDefaultMaxSide,
                   PngFailure::TooLarge, 0, 0},
        DecodeCase{"headerClaimingTheLargestSides", pngBytes::claimingSize(INT_MAX, INT_MAX), pngDefaultMaxSide,
                   PngFailure::TooLarge, 0, 0},
        DecodeCase{"headerClaimingASizeWithinTheLimit", pngBytes::claimingSize(300, 200), pngDefaultMaxSide,
                   PngFailure::Decode, 0, 0},
        DecodeCase{"truncated", truncated(pngBytes::picture(8, 8)), pngDefaultMaxSide, PngFailure::Decode, 0, 0},
        DecodeCase{"notAPicture", std::vector<unsigned char>(64, 'x'), pngDefaultMaxSide, PngFailure::Decode, 0, 0},
        DecodeCase{"empty", std::vector<unsigned char>(), pngDefaultMaxSide, PngFailure::Decode, 0, 0}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.what); });

TEST(PngLoaderTest, LoadsFromTheDataFolderAndLogsFailures) {
    TemporaryHome home;
    // The temporary home has to exist before the log is opened, because newestLog looks for the
    // log there.
    openLog();
    TemporaryDataFolder data;
    data.writePng("Wide.png", 100, 30, 0x00ff00ffu);
    data.writeFile("Data/Images/Broken.png", "not a png");
    pngBytes::write(data.path() + "Data/Images/Huge.png", pngBytes::claimingSize(17000, 17000));
    PngImage wide = loadPng("Wide.png", false);
    EXPECT_EQ(wide.width, 100u);
    EXPECT_EQ(wide.paddedWidth, 128u);
    // Byte 1 is the green value of the first pixel; the picture's own columns come before the
    // padding.
    EXPECT_EQ(wide.pixels[1], 255);
    EXPECT_TRUE(loadPng("Missing.png", true).pixels.empty());
    EXPECT_TRUE(loadPng("Broken.png", true).pixels.empty());
    EXPECT_TRUE(loadPng("", true).pixels.empty());
    EXPECT_TRUE(loadPng("Huge.png", true).pixels.empty());
    EXPECT_TRUE(loadPng("Wide.png", true, 64).pixels.empty()) << "padded to 128, above a limit of 64";
    std::vector<std::string> lines = readLines(newestLog(home));
    // rfind with position 0 matches only at the start of a line. The decoder's own error text
    // follows these prefixes, so the test does not depend on its wording.
    auto has = [&](const std::string& prefix) {
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has("ERROR: LodePNG error filename = \"Missing.png\" error = "));
    EXPECT_TRUE(has("ERROR: LodePNG error filename = \"Broken.png\" error = "));
    EXPECT_TRUE(has("ERROR: Tried to load a texure with no filename"));
    // The size refusal has a fixed text, so here the whole line has to match.
    auto hasLine = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(hasLine("ERROR: LodePNG error filename = \"Huge.png\" error = picture too large"));
    EXPECT_TRUE(hasLine("ERROR: LodePNG error filename = \"Wide.png\" error = picture too large"));
}
}
