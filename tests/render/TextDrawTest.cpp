/*
 * Checks two ways of measuring and drawing text, TextLine and ImageTextStatic, which have to agree
 * on widths and pixels but differ over line feeds. Expected widths are worked out from glyph
 * metrics, and drawn results are read back from the framebuffer as a count and bounds of red
 * pixels. A test starts with a temporary home, a data folder holding the fixture fonts and a GL
 * context. Fonts are dropped after it, so a test may write its own font file as long as it does so
 * before that size is first used.
 */
#include "platform/Log.h"
#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ImageTextStatic.h"
#include "render/TextLine.h"
#include "support/FontFixture.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

namespace {
// Measures and draws text in the fixture font (see FontFixture.h for its glyphs) into a
// 1920 × 1080 target, one framebuffer pixel per reference pixel, y up from the bottom.
class TextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        // The log is opened once home exists, because the last test reads it back from there.
        openLog();
        writeFontFixture(data);
        gl.clear();
    }
    void TearDown() override {
        // Glyphs own GL objects such as their vertex arrays. The context is a member and outlives
        // TearDown, so they are deleted while it still exists, and the next test reads its own
        // font files.
        deleteFonts();
        GraphicsResources::shared().deleteAll();
    }

    TemporaryHome home;
    TemporaryDataFolder data;
    GlTestContext gl;
    const Color red{1, 0, 0, 1};
};

TEST_F(TextDrawTest, WidthsOfLinesAndStaticTexts) {
    struct Case {
        const char* what;
        const char* text;
        // The last character counts with its inner width, the ones before it with their advance:
        // "AB" is 20 + 19 = 39. In "AZ" the A is no longer last, so it counts 20 instead of 18
        // although Z adds nothing.
        int width;      // both kinds, measured on the widest line for a static text
        int lineCount;  // static text
        // Counts the characters that have a glyph, the space included: "A B" gives 3, "AZ" gives
        // 1.
        int quadCount;  // static text
    };
    const Case cases[] = {
        {"empty", "", 0, 1, 0},
        {"one letter: its inner width", "A", 18, 1, 1},
        {"advance of the first, inner width of the last", "AB", 39, 1, 2},
        {"a space moves the pen without a quad", "A B", 49, 1, 3},
        {"a last character without a glyph adds nothing", "AZ", 20, 1, 1},
        {"a leading character without a glyph takes no space", "ZA", 18, 1, 1},
        {"bytes from 128 on are skipped", "A\xc3\xa9", 20, 1, 1},
        {"percentages", "35%", 34, 1, 3},
    };
    for (const Case& c : cases) {
        TextLine line(37, c.text, 0, 0, red);
        EXPECT_EQ(line.textWidth, c.width) << "line: " << c.what;
        ImageTextStatic text(37, c.text, 0, 0, red);
        EXPECT_EQ(text.textWidth, c.width) << "static: " << c.what;
        EXPECT_EQ(text.lineCount, c.lineCount) << c.what;
        EXPECT_EQ(text.quadCount, c.quadCount) << c.what;
    }
}

TEST_F(TextDrawTest, LineFeedsStartNewLinesOnlyInStaticTexts) {
    ImageTextStatic text(37, "A\nBBB", 0, 0, red);
    EXPECT_EQ(text.lineCount, 2);
    EXPECT_EQ(text.textWidth, 22 + 22 + 19) << "the wider second line";
    ImageTextStatic wideFirst(26, "BBB\nA\n", 0, 0, red);
    // The line feed at the end opens a third, empty line.
    EXPECT_EQ(wideFirst.lineCount, 3);
    EXPECT_EQ(wideFirst.textWidth, 63);

    ImageTextStatic twoLines(37, "A\nA", 0, 0, red);
    twoLines.draw(0, 0, 1);
    GlTestContext::Coverage cover = gl.redCoverage();
    // Both glyphs are 20 x 30 pixels. With the pen at the centre, y 540, the first covers rows 537
    // down to 508 and the second ends 37 rows lower, at 471.
    EXPECT_EQ(cover.count, 2 * 20 * 30);
    EXPECT_EQ(cover.maxY, 537) << "glyph top 2 below the pen";
    EXPECT_EQ(cover.minY, 508 - 37) << "the second line one nominal size lower";
    EXPECT_EQ(cover.maxX, 979) << "the second line starts again at the left";

    TextLine line(37, "A\nA", 0, 0, red);
    EXPECT_EQ(line.textWidth, 20 + 18) << "a line feed has no glyph and takes no space";
}

TEST_F(TextDrawTest, BothKindsDrawTheSamePixels) {
    ImageTextStatic text(37, "AB", 100, -50, red);
    text.draw(0, 0, 1);
    GlTestContext::Coverage baked = gl.redCoverage();
    EXPECT_EQ(baked.count, 20 * 30 + 21 * 30);
    EXPECT_EQ(baked.minX, 960 + 100);
    // A covers columns 1060 to 1079, column 1080 stays empty and B covers 1081 to 1101.
    EXPECT_EQ(baked.maxX, 960 + 100 + 20 + 1 + 21 - 1) << "B starts at pen 20 plus its xoffset 1";
    EXPECT_EQ(baked.maxY, 540 - 50 - 2 - 1);
    // pixelAt counts from the centre of the target, so x 120 is column 1080.
    EXPECT_EQ(gl.pixelAt(120, -60), 0u) << "the gap between A and B";

    // Without clearing, the pixels of the baked text would satisfy the checks below even if the
    // line drew nothing.
    gl.clear();
    TextLine line(37, "AB", 100, -50, red);
    line.draw(0, 0, 1);
    GlTestContext::Coverage perGlyph = gl.redCoverage();
    EXPECT_EQ(perGlyph.count, baked.count);
    EXPECT_EQ(perGlyph.minX, baked.minX);
    EXPECT_EQ(perGlyph.maxX, baked.maxX);
    EXPECT_EQ(perGlyph.minY, baked.minY);

    gl.clear();
    line.draw(0, 0, 0.5f);
    // x 110 lies inside the A. Half of 255 is 127.5, so the tolerance admits either rounding.
    std::uint32_t half = gl.pixelAt(110, -60) >> 24;
    EXPECT_NEAR(static_cast<int>(half), 128, 2) << "alpha multiplies the colour";
}

TEST_F(TextDrawTest, CentredLinesPutAnOddSurplusOnTheLeft) {
    struct Case {
        const char* text;
        int boxLeft, boxWidth;
        int expectedLeft;
    };
    const Case cases[] = {
        {"AB", 0, 100, 30 + 1},  // 61 to spare
        {"AB", 5, 100, 30 + 1 + 5},
        {"A", 0, 100, 41},                      // 82 to spare, even
        {"AB", 0, 30, -4 - 1},                  // 9 too wide: halves truncate towards zero
        {"AB", 20, 0, 20 - 19 - 1},             // centred on a point
        {"AB", 0, INT32_MIN, -1073741843 - 1},  // a surplus below the 32-bit range
    };
    for (const Case& c : cases) {
        // The box is set before setText because setText computes the offsets. The surplus is
        // halved and its remainder added on the left: 100 - 39 = 61 gives 30 + 1.
        TextLine line(37, "", 0, -10, red);
        line.centred = true;
        line.boxLeft = c.boxLeft;
        line.boxWidth = c.boxWidth;
        line.setText(c.text);
        EXPECT_FLOAT_EQ(line.xOffset, coords::toGL(static_cast<float>(c.expectedLeft)))
            << c.text << " in " << c.boxWidth;
        EXPECT_FLOAT_EQ(line.yOffset, coords::toGL(-10));
    }
}

TEST_F(TextDrawTest, GarbledAdvancesGiveBoundedWidths) {
    // A font of size 26 whose 'A' advances two thousand million pixels and whose 'B' moves
    // the pen back by the most a 32-bit number can.
    data.writeFile("Data/Fonts/Brindlewick 0.17 - Size 26.fnt",
                   "padding=0,0,0,0 scaleW=64 scaleH=64 chars count=2 "
                   "char id=65 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=2000000000 "
                   "char id=66 x=20 y=0 width=21 height=30 xoffset=1 yoffset=2 xadvance=-2147483648");
    // Four advances of 2000000000 do not fit into 32 bits, so the width has to stop at the limit.
    // A single "A" stays 20 because a last character's advance is not used, and a pen driven left
    // by B gives 0, not a negative width.
    const int limit = Glyph::metricLimit;
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {{"AAAA", limit}, {"AA", limit}, {"A", 20}, {"BBBB", 0}, {"ABBBBA", 0}, {"BA", 0}};
    for (const Case& c : cases) {
        TextLine line(26, c.text, 0, 0, red);
        EXPECT_EQ(line.textWidth, c.width) << "line: " << c.text;
        // The added second line is 20 wide, so a first line measuring 0 leaves the static text at
        // 20.
        ImageTextStatic text(26, std::string(c.text) + "\nA", 0, 0, red);
        EXPECT_EQ(text.textWidth, std::max(c.width, 20)) << "static: " << c.text;
    }
    TextLine centred(26, "", 0, 0, red);
    centred.centred = true;
    centred.boxWidth = 100;
    centred.setText("AAAA");
    EXPECT_FLOAT_EQ(centred.xOffset, coords::toGL(static_cast<float>((100 - limit) / 2)));
}

TEST_F(TextDrawTest, SizesWithoutAFontDrawNothing) {
    EXPECT_EQ(getFont(30), nullptr);
    ImageTextStatic text(30, "AB", 0, 0, red);
    EXPECT_EQ(text.textWidth, 0);
    EXPECT_EQ(text.quadCount, 0);
    text.draw(0, 0, 1);
    TextLine line(30, "AB", 0, 0, red);
    EXPECT_EQ(line.textWidth, 0);
    line.draw(0, 0, 1);
    EXPECT_EQ(gl.redCoverage().count, 0);
}

TEST_F(TextDrawTest, FontsLoadOnceAndLogEachFile) {
    ASSERT_NE(getFont(33), nullptr);
    EXPECT_EQ(getFont(33)->size, 33);
    EXPECT_NE(getFont(33)->glyph('A')->quad.vertexArray, 0u) << "each glyph has its own quad";
    std::vector<std::string> lines = readLines(newestLog(home));
    int opened = 0;
    // rfind with position 0 matches only at the start of a line.
    for (const std::string& l : lines)
        if (l.rfind("Opened .fnt file name = \"Brindlewick 0.17 - Size ", 0) == 0)
            ++opened;
    // Three getFont calls, yet four files opened: the first call reads the whole set and the later
    // ones reuse it.
    EXPECT_EQ(opened, 4);
}
}
