/*
 * Measures, places and draws one line of text; setText must be used to change the text, since it
 * also updates the width and a centred line's offset.
 */
#include "render/TextLine.h"

#include "render/BitmapFont.h"
#include "render/Coordinates.h"

#include <algorithm>
#include <cstdint>

std::int32_t centredLeft(std::int32_t boxLeft, std::int32_t boxWidth, std::int32_t textWidth) {
    std::int64_t surplus = std::int64_t(boxWidth) - textWidth;
    // A surplus of 5 gives 2 + 1 = 3 on the left; a text 5 too wide gives -2 - 1 = -3.
    std::int64_t left = surplus / 2 + surplus % 2 + boxLeft;
    return static_cast<std::int32_t>(std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, left)));
}

TextLine::TextLine(int fontSize, const std::string& initialText, float xOffsetPx, float yOffsetPx, Color tint)
    : color(tint), font(getFont(fontSize)), xOffset(coords::toGL(xOffsetPx)), yOffset(coords::toGL(yOffsetPx)) {
    setText(initialText);
}

std::int32_t TextLine::measure(const BitmapFont& font, const std::string& text) {
    // Every character but the last moves the pen; the last adds only its drawn width. The sum
    // is kept in 64 bits: each advance is bounded, so it cannot overflow.
    std::int32_t width = 0;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes from 128 up reach the font as negative codes, here and in draw alike.
        const Glyph* g = font.glyph(static_cast<signed char>(text[i]));
        if (i + 1 < text.size()) {
            sum += g ? g->advance : 0;
            continue;
        }
        width = std::max(width, Glyph::clampMetric(sum + (g ? g->innerWidth : 0)));
    }
    return width;
}

void TextLine::setText(const std::string& newText) {
    text = newText;
    textWidth = font ? measure(*font, text) : 0;
    // Replaces the offset given to the constructor; a changed box takes effect at the next
    // setText.
    if (centred)
        xOffset = coords::toGL(static_cast<float>(centredLeft(boxLeft, boxWidth, textWidth)));
}

void TextLine::draw(float x, float y, float alpha) {
    if (!font)
        return;
    float pen = 0.0f;
    for (char c : text) {
        Glyph* g = font->glyph(static_cast<signed char>(c));
        // A character without a glyph leaves the pen in place, matching the 0 that measure counts
        // for it.
        if (!g)
            continue;
        g->quad.drawFull(x + xOffset + pen, y + yOffset, 0, alpha, 1, 1, 1, color, -1);
        pen += coords::toGL(static_cast<float>(g->advance));
    }
}
