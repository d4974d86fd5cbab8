#include "render/ImageTextStatic.h"

#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <algorithm>
#include <vector>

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

void ImageTextStatic::build(int fontSize, const std::string& text) {
    BitmapFont* font = getFont(fontSize);
    if (!font)
        return;
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    float penX = 0.0f, penY = 0.0f;
    // w is the line's width up to the previous character's pen position; that character's
    // advance a and drawn width iw are added once the next character (or the line's end) shows
    // whether it was the last.
    std::int32_t w = 0, a = 0, iw = 0;
    for (char c : text) {
        if (c == '\n') {
            textWidth = std::max(textWidth, w + iw);
            penX = 0.0f;
            penY -= coords::toGL(static_cast<float>(font->size));
            w = a = iw = 0;
            ++lineCount;
            continue;
        }
        w += a;
        penX += coords::toGL(static_cast<float>(a));
        const Glyph* g = font->glyph(static_cast<signed char>(c));
        if (!g) {
            a = iw = 0;
            continue;
        }
        float corners[16];
        g->corners(penX, penY, corners);
        vertices.insert(vertices.end(), corners, corners + 16);
        std::uint32_t first = static_cast<std::uint32_t>(quadCount) * 4;
        for (std::uint32_t index : {0u, 1u, 3u, 1u, 2u, 3u})
            indices.push_back(first + index);
        ++quadCount;
        a = g->advance;
        iw = g->innerWidth;
    }
    textWidth = std::max(textWidth, w + iw);
    GraphicsResources::shared().createQuadBuffers(*this, vertices.data(), static_cast<int>(vertices.size()),
                                                  indices.data(), static_cast<int>(indices.size()));
}

void ImageTextStatic::draw(float x, float y, float alpha) {
    if (!bindForDraw())
        return;
    setRectUniforms(x, y, 0.0f, 1.0f, 1.0f, 1.0f, color, alpha, -1.0f);
    drawTriangles(quadCount * 6);
}
