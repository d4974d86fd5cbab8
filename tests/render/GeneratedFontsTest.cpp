#include "platform/Paths.h"
#include "render/BitmapFont.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
// The four fonts the build generates, read with the game's own reader: every printable ASCII
// character must have a glyph, and the description must match its picture's name.
TEST(GeneratedFontsTest, TheGamesReaderFindsAGlyphForEveryPrintableCharacter) {
    for (const FontFile& file : fontFiles) {
        std::ifstream in(programPath(std::string("Data") + pathSeparator + "Fonts" + pathSeparator + file.description));
        ASSERT_TRUE(in.is_open()) << file.description << " was not generated";
        BitmapFont font(file.picture, file.size);
        ASSERT_TRUE(font.parse(in)) << file.description;
        EXPECT_GT(font.textureWidth, 0) << file.description;
        EXPECT_GT(font.textureHeight, 0) << file.description;
        for (int code = 32; code <= 126; ++code) {
            const Glyph* glyph = font.glyph(code);
            ASSERT_NE(glyph, nullptr) << file.description << " has no glyph for '" << static_cast<char>(code) << "'";
            EXPECT_GT(glyph->xadvance, 0) << file.description << " '" << static_cast<char>(code) << "'";
        }
    }
}
}
