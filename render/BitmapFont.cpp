/*
 * Loads bitmap fonts from text descriptions into one process-wide store. The first getFont call
 * loads every entry of fontFiles: parse fills a font's glyph table without touching GL, then load
 * gives the glyphs their quads on a shared program and picture. Damage does not stop a load; parse
 * leaves counts behind that logIfIncomplete compares. deleteFonts destroys the fonts, so pointers
 * obtained from getFont must not be used after it.
 */
#include "render/BitmapFont.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ProcessWide.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

const FontFile fontFiles[4] = {
    {26, "Brindlewick 0.17 - Size 26.fnt", "Brindlewick 0.17 - Size 26.png"},
    {33, "Brindlewick 0.17 - Size 33.fnt", "Brindlewick 0.17 - Size 33.png"},
    {37, "Brindlewick 0.17 - Size 37.fnt", "Brindlewick 0.17 - Size 37.png"},
    {47, "Brindlewick 0.17 - Size 47.fnt", "Brindlewick 0.17 - Size 47.png"},
};

namespace {
// A decimal number at the start of text, clamped to 32 bits; false (and 0) when there is none.
bool readNumber(const std::string& text, std::int32_t& number) {
    const char* start = text.c_str();
    char* end = nullptr;
    // Text after the digits is ignored, so "12abc" gives 12. strtoll itself stops at the 64-bit
    // limits, so even longer numbers still end up clamped correctly below.
    long long value = std::strtoll(start, &end, 10);
    number = 0;
    if (end == start)
        return false;
    number = value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
    return true;
}

std::int32_t readNumber(const std::string& text) {
    std::int32_t number = 0;
    readNumber(text, number);
    return number;
}

bool startsWith(const std::string& token, const char* prefix, std::string& rest) {
    std::string p(prefix);
    // compare shortens its range to the token's length, so a token shorter than the prefix simply
    // does not match.
    if (token.compare(0, p.size(), p) != 0)
        return false;
    rest = token.substr(p.size());
    return true;
}

struct FontStore {
    // Held by pointer, so a font's address stays the same while the vector grows.
    std::vector<std::unique_ptr<BitmapFont>> fonts;
    bool loaded = false;
};

FontStore& fontStore() { return processWide<FontStore>(); }
}

BitmapFont::BitmapFont(const std::string& picture, std::int32_t nominalSize)
    : pictureName(picture), size(nominalSize) {}

bool BitmapFont::parse(std::istream& in) {
    std::string token, rest;
    bool sawChars = false;
    while (in >> token) {
        if (token == "chars") {
            sawChars = true;
            break;
        }
        if (startsWith(token, "padding=", rest)) {
            std::size_t from = 0;
            // "padding=3,5" sets the first two entries and leaves the others as they were. After a
            // trailing comma, from equals the size, which substr still accepts, and the empty
            // piece reads as 0.
            for (int i = 0; i < 4 && from <= rest.size(); ++i) {
                std::size_t comma = rest.find(',', from);
                padding[i] =
                    readNumber(rest.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
        } else if (startsWith(token, "scaleW=", rest)) {
            textureWidth = readNumber(rest);
        } else if (startsWith(token, "scaleH=", rest)) {
            textureHeight = readNumber(rest);
        }
    }
    declaredRecords = 0;
    recordsRead = 0;
    if (sawChars && in >> token) {  // the count after "chars", as "count=95" or a bare number
        std::size_t equals = token.find('=');
        declaredRecords = readNumber(equals == std::string::npos ? token : token.substr(equals + 1));
    }
    for (std::unique_ptr<Glyph>& slot : glyphs)
        slot.reset();

    // Keys are not looked at: the first eight numbers of a record are its glyph, in order.
    // A record with a value that is no number is dropped whole: it counts as missing, so the
    // load reports it instead of drawing a glyph of made-up metrics.
    std::int32_t numbers[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int count = -1;  // numbers read into the open record; -1 before the first "char"
    bool garbled = false;
    // Closes the open record. One with fewer than eight values still counts, its remaining numbers
    // being 0.
    auto finishRecord = [&]() {
        if (count < 0 || garbled)
            return;
        recordsRead += 1;
        // An id outside the table was counted above, so it is not reported as missing. A repeated
        // id replaces the earlier glyph.
        if (numbers[0] >= 0 && numbers[0] < glyphSlots)
            glyphs[static_cast<std::size_t>(numbers[0])] =
                std::make_unique<Glyph>(numbers, textureWidth, textureHeight, padding);
    };
    while (in >> token) {
        if (token == "kernings")
            break;
        if (token == "char") {
            finishRecord();
            count = 0;
            garbled = false;
            for (std::int32_t& n : numbers)
                n = 0;
            continue;
        }
        std::size_t equals = token.find('=');
        // Tokens without "=" use up no position, and values after the eighth are ignored. For
        // "char id=65 x=10 y=20", numbers starts with 65, 10, 20.
        if (count < 0 || count >= 8 || equals == std::string::npos)
            continue;
        // readNumber stands on the left so that it runs, and count advances, even in a record
        // already garbled.
        garbled = !readNumber(token.substr(equals + 1), numbers[count++]) || garbled;
    }
    // A record is otherwise closed by the next "char", so without this call the last glyph would
    // be lost.
    finishRecord();
    return sawChars;
}

void BitmapFont::load(const std::string& fileName) {
    try {
        std::string text;
        std::string path = dataPath(DataFolder::Fonts, fileName);
        // Returns before any GL work; the font stays in the store, but without glyphs.
        if (fileSystem::readFile(path, dataFileCap(DataFolder::Fonts), text) != fileSystem::ReadStatus::Read) {
            logLine("ERROR: Couldn't open .fnt filename = ", quoted(fileName));
            return;
        }
        std::istringstream file(text);
        parse(file);
        logLine("Opened .fnt file name = ", quoted(fileName));
        logIfIncomplete(fileName);
    } catch (...) {
        logLine("ERROR: Exception thrown while reading .fnt filename = ", quoted(fileName));
        return;
    }
    // Every glyph quad shares the one program and the font picture.
    Image picture;
    GraphicsResources& resources = GraphicsResources::shared();
    // The program and the texture are put into the picture before the loop, since each makeQuad
    // receives it.
    resources.getShaderProgram(picture, shaderImageRect);
    resources.getTexture(picture, pictureName);
    for (std::unique_ptr<Glyph>& slot : glyphs)
        if (slot)
            slot->makeQuad(picture);
}

// A damaged description still makes a font, but its text lacks characters or is not drawn
// at all; nothing but the log tells the maintainer why.
void BitmapFont::logIfIncomplete(const std::string& fileName) const {
    if (textureWidth <= 0 || textureHeight <= 0)
        logLine("ERROR: No picture size (scaleW, scaleH) read from .fnt filename = ", quoted(fileName));
    // Also true when records were read but all their ids lie outside the table. More records than
    // declared are not reported.
    if (glyphCount() == 0)
        logLine("ERROR: No glyphs read from .fnt filename = ", quoted(fileName));
    else if (recordsRead < declaredRecords)
        logLine("ERROR: Glyphs missing from .fnt filename = ", quoted(fileName),
                ", " + std::to_string(recordsRead) + " of " + std::to_string(declaredRecords) + " read");
}

int BitmapFont::glyphCount() const {
    int count = 0;
    for (const std::unique_ptr<Glyph>& slot : glyphs)
        count += slot ? 1 : 0;
    return count;
}

const Glyph* BitmapFont::glyph(int code) const {
    // Checked before the cast, which would turn a negative code into a huge index.
    if (code < 0 || code >= glyphSlots)
        return nullptr;
    return glyphs[static_cast<std::size_t>(code)].get();
}

Glyph* BitmapFont::glyph(int code) {
    if (code < 0 || code >= glyphSlots)
        return nullptr;
    return glyphs[static_cast<std::size_t>(code)].get();
}

BitmapFont* getFont(int size) {
    FontStore& store = fontStore();
    if (!store.loaded) {
        // Set before loading, so a font whose file cannot be read is not tried again at each call.
        // getFont still returns such a font, not null, and its glyph lookups give null.
        store.loaded = true;
        for (const FontFile& entry : fontFiles) {
            store.fonts.push_back(std::make_unique<BitmapFont>(entry.picture, entry.size));
            store.fonts.back()->load(entry.description);
        }
    }
    for (const std::unique_ptr<BitmapFont>& font : store.fonts)
        if (font->size == size)
            return font.get();
    return nullptr;
}

void deleteFonts() {
    FontStore& store = fontStore();
    store.fonts.clear();
    // Cleared along with the fonts; otherwise getFont would search an empty store and return null
    // for every size.
    store.loaded = false;
}
