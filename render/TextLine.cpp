#include "render/TextLine.h"

#include "render/BitmapFont.h"
#include "render/Coordinates.h"

std::int32_t centredLeft(std::int32_t boxLeft, std::int32_t boxWidth, std::int32_t textWidth) {
    std::int32_t surplus = boxWidth - textWidth;
    return surplus / 2 + surplus % 2 + boxLeft;
}

TextLine::TextLine(int fontSize, const std::string& initialText, float xOffsetPx, float yOffsetPx, Color tint)
    : color(tint), font(getFont(fontSize)), xOffset(coords::toGL(xOffsetPx)), yOffset(coords::toGL(yOffsetPx)) {
    setText(initialText);
}

void TextLine::setText(const std::string& newText) {
    text = newText;
    textWidth = 0;
    if (font && !text.empty()) {
        // Every character but the last moves the pen; the last adds only its drawn width.
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Glyph* g = font->glyph(static_cast<signed char>(text[i]));
            if (i + 1 < text.size()) {
                sum += g ? g->advance : 0;
                continue;
            }
            std::int32_t width = sum + (g ? g->innerWidth : 0);
            textWidth = width > textWidth ? width : textWidth;
        }
    }
    if (centred)
        xOffset = coords::toGL(static_cast<float>(centredLeft(boxLeft, boxWidth, textWidth)));
}

void TextLine::draw(float x, float y, float alpha) {
    if (!font)
        return;
    float pen = 0.0f;
    for (char c : text) {
        Glyph* g = font->glyph(static_cast<signed char>(c));
        if (!g)
            continue;
        g->quad.drawFull(x + xOffset + pen, y + yOffset, 0, alpha, 1, 1, 1, color, -1);
        pen += coords::toGL(static_cast<float>(g->advance));
    }
}
