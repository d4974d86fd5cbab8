// Feeds arbitrary text to the .fnt reader, then lays out a text of every code and the input
// itself in the font it gave: every width must stay within the bounds the text code promises.
#include "render/BitmapFont.h"
#include "render/ImageTextStatic.h"
#include "render/TextLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
void check(bool holds) {
    if (!holds)
        std::abort();
}

void layOutText(const BitmapFont& font, const std::string& text) {
    std::int32_t width = TextLine::measure(font, text);
    check(width >= 0 && width <= Glyph::metricLimit);
    ImageTextStatic::Layout layout = ImageTextStatic::layOut(font, text);
    check(layout.textWidth >= 0 && layout.textWidth <= Glyph::metricLimit);
    check(layout.vertices.size() == static_cast<std::size_t>(layout.quadCount) * 16);
    check(layout.indices.size() == static_cast<std::size_t>(layout.quadCount) * 6);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    BitmapFont font("fuzz.png", 26);
    font.parse(in);
    for (int code = 0; code < BitmapFont::glyphSlots; ++code) {
        const Glyph* glyph = font.glyph(code);
        if (!glyph)
            continue;
        check(glyph->id == code);
        float corners[16];
        glyph->corners(0.0f, 0.0f, corners);
    }
    std::string everyCode;
    for (int code = 0; code < 256; ++code)
        everyCode += static_cast<char>(code);
    layOutText(font, everyCode + everyCode);
    layOutText(font, text.substr(0, 512));
    return 0;
}
