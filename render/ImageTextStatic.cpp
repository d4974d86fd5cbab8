#include "render/ImageTextStatic.h"

#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <algorithm>

ImageTextStatic::ImageTextStatic(int fontSize, const std::string& text, float xOffsetPx, float yOffsetPx, Color tint) {
    offsetX = coords::toGL(xOffsetPx);
    offsetY = coords::toGL(yOffsetPx);
    color = tint;
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageRect);
    BitmapFont* font = getFont(fontSize);
    resources.getTexture(*this, font ? font->pictureName : std::string());
    build(fontSize, text);
}

ImageTextStatic::Layout ImageTextStatic::layOut(const BitmapFont& font, const std::string& text) {
    Layout layout;
    float penX = 0.0f, penY = 0.0f;
    // w is the line's width up to the previous character's pen position; that character's
    // advance a and drawn width iw are added once the next character (or the line's end) shows
    // whether it was the last. w is kept in 64 bits: each advance is bounded, so it cannot
    // overflow, and the widths are bounded again when they are kept.
    std::int64_t w = 0;
    std::int32_t a = 0, iw = 0;
    for (char c : text) {
        if (c == '\n') {
            layout.textWidth = std::max(layout.textWidth, Glyph::clampMetric(w + iw));
            penX = 0.0f;
            penY -= coords::toGL(static_cast<float>(font.size));
            w = a = iw = 0;
            ++layout.lineCount;
            continue;
        }
        w += a;
        penX += coords::toGL(static_cast<float>(a));
        const Glyph* g = font.glyph(static_cast<signed char>(c));
        if (!g) {
            a = iw = 0;
            continue;
        }
        float corners[16];
        g->corners(penX, penY, corners);
        layout.vertices.insert(layout.vertices.end(), corners, corners + 16);
        std::uint32_t first = static_cast<std::uint32_t>(layout.quadCount) * 4;
        for (std::uint32_t index : {0u, 1u, 3u, 1u, 2u, 3u})
            layout.indices.push_back(first + index);
        ++layout.quadCount;
        a = g->advance;
        iw = g->innerWidth;
    }
    layout.textWidth = std::max(layout.textWidth, Glyph::clampMetric(w + iw));
    return layout;
}

void ImageTextStatic::build(int fontSize, const std::string& text) {
    BitmapFont* font = getFont(fontSize);
    if (!font)
        return;
    Layout layout = layOut(*font, text);
    textWidth = layout.textWidth;
    quadCount = layout.quadCount;
    lineCount = layout.lineCount;
    GraphicsResources::shared().createQuadBuffers(*this, layout.vertices.data(),
                                                  static_cast<int>(layout.vertices.size()), layout.indices.data(),
                                                  static_cast<int>(layout.indices.size()));
}

void ImageTextStatic::draw(float x, float y, float alpha) {
    drawWithSpriteProgram(x, y, 0.0f, 1.0f, 1.0f, 1.0f, color, alpha, -1.0f, quadCount * 6);
}
