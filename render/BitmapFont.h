#pragma once
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "render/Glyph.h"

// One of the game's four pre-rendered fonts: the picture holding its glyphs and, read from
// its text description (.fnt), where each glyph lies and how far it moves the pen. Only the
// codes 0 to 199 can have glyphs; text has no kerning.
class BitmapFont {
public:
    static constexpr int glyphSlots = 200;

    BitmapFont(const std::string& pictureName, std::int32_t size);

    // Reads a font description: the header up to the token "chars" (padding, texture size),
    // then the char records up to "kernings". A header value that cannot be read as a number
    // counts as 0; a char record with such a value is dropped (and counts as missing); a
    // number outside the 32-bit range is clamped. A malformed file thus loses glyphs but
    // never fails. Needs no GL. False when the stream has no "chars" token.
    bool parse(std::istream& in);
    // Opens "Data/Fonts/" + fileName below the program folder, parses it and builds every
    // glyph's quad image (needs GL). A file that cannot be read (missing, not a regular file,
    // beyond the fonts folder's cap) leaves the font without glyphs; a file without a picture
    // size, or that gives no glyph, or fewer char records than its count says, is logged as
    // an error.
    void load(const std::string& fileName);
    // The number of glyphs in the table.
    int glyphCount() const;

    // The glyph of a character code, or null for a code without one or outside 0..199.
    const Glyph* glyph(int code) const;
    Glyph* glyph(int code);

    std::string pictureName;
    std::int32_t size = 0;  // nominal size, also the line spacing in reference pixels
    std::int32_t textureWidth = 0, textureHeight = 0;
    std::int32_t padding[4] = {0, 0, 0, 0};
    std::array<std::unique_ptr<Glyph>, glyphSlots> glyphs;
    std::int32_t declaredRecords = 0;  // the count after "chars"
    std::int32_t recordsRead = 0;      // well-formed char records found, whatever their ids

private:
    void logIfIncomplete(const std::string& fileName) const;
};

// The font table: nominal size, description file and picture of each of the four fonts.
struct FontFile {
    std::int32_t size;
    const char* description;
    const char* picture;
};
extern const FontFile fontFiles[4];

// The font of a nominal size (26, 33, 37 or 47), or null for any other size. The first call
// loads all four, in table order; so does the first call after deleteFonts.
BitmapFont* getFont(int size);
// Frees the four fonts and their glyphs (their GL buffers belong to the graphics store).
void deleteFonts();
