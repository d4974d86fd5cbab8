/*
 * Feeds font descriptions held in strings to BitmapFont::parse and checks the header values, the
 * glyph slots and the metrics worked out from both. The string tests go through one helper that
 * returns the parsed font, and glyphs are then looked up by character code. The last test takes
 * the other way in: getFont loads by size from a data folder without font files, and the log shows
 * which files were tried.
 */
#include "platform/Log.h"
#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "support/FontFixture.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// The flag passes on what parse returned, that is, whether a chars header was found. Tests that
// leave it out see a missing header through the missing glyph instead.
BitmapFont parsed(const std::string& text, bool* sawChars = nullptr) {
    BitmapFont font("test.png", 37);
    std::istringstream in(text);
    bool found = font.parse(in);
    if (sawChars)
        *sawChars = found;
    return font;
}

TEST(BitmapFontParseTest, HeaderValuesAndGlyphMetrics) {
    bool sawChars = false;
    BitmapFont font = parsed(fontFixtureText(), &sawChars);
    EXPECT_TRUE(sawChars);
    EXPECT_EQ(font.textureWidth, 64);
    EXPECT_EQ(font.textureHeight, 64);
    EXPECT_EQ(font.padding[0], 1);
    EXPECT_EQ(font.padding[1], 2);
    EXPECT_EQ(font.padding[2], 1);
    EXPECT_EQ(font.padding[3], 2);

    // The messages count paddings from one, so p1 is padding[0] and p3 is padding[2]. With both at
    // 1, the advance is 23 - 1 = 22 and the inner width 21 - 1 - 1 = 19.
    const Glyph* b = font.glyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->xadvance, 23);
    EXPECT_EQ(b->advance, 22) << "xadvance - p3";
    EXPECT_EQ(b->innerWidth, 19) << "width - p1 - p3";
    // Texture coordinates are pixels over the texture size, with v measured from the bottom: (64 -
    // y) / 64. Row 0 gives 1, and the '7' below, at 32/64, starts 32 rows down.
    EXPECT_FLOAT_EQ(b->u, 20.0f / 64);
    EXPECT_FLOAT_EQ(b->v, 1.0f) << "top row 0 is the top of the bottom-up picture";
    EXPECT_FLOAT_EQ(b->uExtent, 21.0f / 64);
    EXPECT_FLOAT_EQ(b->vExtent, 30.0f / 64);
    EXPECT_FLOAT_EQ(b->widthGL, coords::toGL(21));
    EXPECT_FLOAT_EQ(b->xoffsetGL, coords::toGL(1));
    EXPECT_FLOAT_EQ(font.glyph('7')->v, 32.0f / 64);

    ASSERT_NE(font.glyph('~'), nullptr) << "the last record, ended by the end of the file";
    EXPECT_EQ(font.glyph('~')->x, 40);
    EXPECT_EQ(font.glyph(200), nullptr) << "ids from 200 on have no slot";
    // Byte 0xC3 is 195, which a signed char holds as 195 - 256 = -61. The lookup has to turn down
    // codes below 0 as well as those past the last slot.
    EXPECT_EQ(font.glyph(-61), nullptr) << "bytes from 128 on are negative codes";
    EXPECT_EQ(font.glyph('Z'), nullptr);
    // Counting the filled slots catches a glyph stored under a wrong id, which lookups of expected
    // characters would miss.
    EXPECT_EQ(std::count_if(font.glyphs.begin(), font.glyphs.end(), [](const auto& g) { return g != nullptr; }), 15);
}

TEST(BitmapFontParseTest, RecordRules) {
    // The last three numbers are compared only when a glyph is present, so the zeros in the other
    // rows are fillers.
    struct Case {
        const char* what;
        const char* text;
        int code;
        bool present;
        int x, width, xadvance;
    };
    // The eight numbers are id, x, y, width, height, xoffset, yoffset and xadvance. In the first
    // case a=65 becomes the id, b=3 the x, d=9 the width and h=5 the xadvance, while page is the
    // ninth and is ignored.
    const Case cases[] = {
        {"keys are not looked at: the first eight numbers count, in order",
         "chars count=1 char a=65 b=3 c=0 d=9 e=9 f=0 g=0 h=5 page=0", 65, true, 3, 9, 5},
        {"a later record with the same id replaces the earlier one",
         "chars 2 char id=65 x=1 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 "
         "char id=65 x=7 y=0 width=8 height=2 xoffset=0 yoffset=0 xadvance=9",
         65, true, 7, 8, 9},
        {"records after kernings are not read",
         "chars 1 char id=65 x=1 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 kernings count=1 "
         "char id=66 x=1 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3",
         66, false, 0, 0, 0},
        {"the record before kernings is kept",
         "chars 1 char id=65 x=1 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 kernings count=0", 65, true, 1, 2,
         3},
        {"a record with a value that is no number is dropped",
         "chars 1 char id=65 x=abc y=0 width=4 height=2 xoffset=0 yoffset=0 xadvance=3", 65, false, 0, 0, 0},
        {"a record with an empty value is dropped",
         "chars 1 char id=65 x=1 y=0 width=4 height=2 xoffset=0 yoffset=0 xadvance=", 65, false, 0, 0, 0},
        {"values after the first eight are not looked at",
         "chars 1 char id=65 x=1 y=0 width=4 height=2 xoffset=0 yoffset=0 xadvance=3 page=? chnl=", 65, true, 1, 4, 3},
        {"a short record leaves the rest 0", "chars 1 char id=65 x=5", 65, true, 5, 0, 0},
        {"tokens without = are skipped", "chars 1 char id=65 junk x=5 y=0 width=6", 65, true, 5, 6, 0},
        {"a negative id has no slot", "chars 1 char id=-3 x=5", -3, false, 0, 0, 0},
        {"no chars header: nothing is read", "info padding=1,1,1,1 char id=65 x=5", 65, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        BitmapFont font = parsed(c.text);
        const Glyph* g = font.glyph(c.code);
        // A wrong presence ends the whole test here, so the comparisons below never follow a null
        // pointer.
        ASSERT_EQ(g != nullptr, c.present) << c.what;
        if (!g)
            continue;
        EXPECT_EQ(g->x, c.x) << c.what;
        EXPECT_EQ(g->width, c.width) << c.what;
        EXPECT_EQ(g->xadvance, c.xadvance) << c.what;
    }
}

TEST(BitmapFontParseTest, MalformedHeaderValuesAndTextureSizeZero) {
    // The broken header values stand before a valid record, which must still give a glyph. A
    // scaleW of 0 would otherwise be a divisor, and a scaleH of -4 would turn v and its extent
    // negative or meaningless.
    BitmapFont font = parsed("padding=3,x scaleW=0 scaleH=-4 chars 1 char id=65 x=8 y=8 width=4 height=4");
    EXPECT_EQ(font.padding[0], 3);
    EXPECT_EQ(font.padding[1], 0);
    EXPECT_EQ(font.padding[2], 0) << "missing values stay 0";
    const Glyph* a = font.glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->u, 0.0f) << "a texture size of 0 or less leaves the texture coordinates 0";
    EXPECT_EQ(a->uExtent, 0.0f);
    EXPECT_EQ(a->v, 0.0f);
    EXPECT_EQ(a->vExtent, 0.0f);
    // Width 4 less p1 = 3 and p3 = 0: the padding read before the bad value still counts.
    EXPECT_EQ(a->innerWidth, 1);
}

// Extreme but readable numbers must not overflow int while the metrics are worked out. For
// example, -2147483648 - 1 does not fit in an int, and the expected advance is the lower limit
// instead.
TEST(BitmapFontParseTest, GarbledNumbersGiveBoundedMetrics) {
    struct Case {
        const char* what;
        const char* padding;  // p1,p2,p3,p4
        const char* record;   // the numbers of glyph 'A' after its id
        int advance, innerWidth;
        float v;
    };
    // Advance and inner width are held between -limit and limit. In the case with two negative
    // paddings the inner width would be 2147483647 + 2 * 2147483648 = 6442450943, so it ends at
    // the limit; results in range, such as 4 - 0 + 5 = 9, stay exact.
    const int limit = Glyph::metricLimit;
    const Case cases[] = {
        {"a sane glyph", "1,2,1,2", "x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=21", 20, 18, 1.0f},
        {"the most negative advance", "0,0,1,0", "x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=-2147483648",
         -limit, 3, 1.0f},
        {"the largest advance less a negative padding", "0,0,-5,0",
         "x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=2147483647", limit, 9, 1.0f},
        {"negative paddings on a wide glyph", "-2147483648,0,-2147483648,0",
         "x=0 y=0 width=2147483647 height=4 xoffset=0 yoffset=0 xadvance=3", limit, limit, 1.0f},
        {"the most negative width", "5,0,5,0", "x=0 y=0 width=-2147483648 height=4 xoffset=0 yoffset=0 xadvance=3", -2,
         -limit, 1.0f},
        {"a row far above the picture", "0,0,0,0", "x=0 y=-2147483648 width=4 height=4 xoffset=0 yoffset=0 xadvance=4",
         4, 4, (2147483647.0f + 2147483648.0f) / 2147483647.0f},
    };
    for (const Case& c : cases) {
        // The huge scaleH makes the height minus a very negative row leave the int range too. The
        // last case expects about 2 for v, so v is not cut off at 1; with y=0 it is 1 at every
        // height.
        BitmapFont font =
            parsed(std::string("padding=") + c.padding + " scaleW=64 scaleH=2147483647 chars 1 char id=65 " + c.record);
        const Glyph* a = font.glyph('A');
        ASSERT_NE(a, nullptr) << c.what;
        EXPECT_EQ(a->advance, c.advance) << c.what;
        EXPECT_EQ(a->innerWidth, c.innerWidth) << c.what;
        EXPECT_FLOAT_EQ(a->v, c.v) << c.what;
    }
}

TEST(BitmapFontParseTest, MissingFilesLeaveFontsWithoutGlyphs) {
    TemporaryHome home;
    TemporaryDataFolder data;
    openLog();
    // The first request tries all four files of the table, not just size 26. A size in the table
    // gives a font even when its file is missing, only without glyphs, whereas 30 is not in the
    // table and gives null.
    BitmapFont* font = getFont(26);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->glyph('A'), nullptr);
    EXPECT_EQ(getFont(30), nullptr);
    EXPECT_NE(getFont(47), nullptr);
    std::vector<std::string> lines = readLines(newestLog(home));
    const std::string expected[] = {"ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 26.fnt\"",
                                    "ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 33.fnt\"",
                                    "ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 37.fnt\"",
                                    "ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 47.fnt\""};
    // Searching for the first error keeps the check independent of whatever the log holds before
    // it. The length check that follows keeps first[3] inside the vector.
    auto first = std::find(lines.begin(), lines.end(), expected[0]);
    ASSERT_NE(first, lines.end());
    ASSERT_GE(lines.end() - first, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i], expected[i]) << "loaded once, in table order";
    // The loaded fonts and the open log are not owned by this test's locals, so they have to be
    // released by hand.
    deleteFonts();
    closeLogForTesting();
}
}
