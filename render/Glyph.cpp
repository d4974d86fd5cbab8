/*
 * Turns one character record, given in pixels, into GL sizes, texture coordinates and pen metrics.
 * The constructor computes these once; corners() places them at a pen position, and makeQuad()
 * uses corners() to build a quad with its own buffers. Quads made from the same picture share its
 * program and texture.
 */
#include "render/Glyph.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"

Glyph::Glyph(const std::int32_t numbers[8], std::int32_t textureWidth, std::int32_t textureHeight,
             const std::int32_t padding[4])
    : id(numbers[0]), x(numbers[1]), y(numbers[2]), width(numbers[3]), height(numbers[4]), xoffset(numbers[5]),
      yoffset(numbers[6]), xadvance(numbers[7]) {
    widthGL = coords::toGL(static_cast<float>(width));
    heightGL = coords::toGL(static_cast<float>(height));
    xoffsetGL = coords::toGL(static_cast<float>(xoffset));
    yoffsetGL = coords::toGL(static_cast<float>(yoffset));
    // The picture is stored bottom row first, so the glyph's top row lies at v = 1 − y / height.
    if (textureWidth > 0) {
        u = static_cast<float>(x) / static_cast<float>(textureWidth);
        uExtent = static_cast<float>(width) / static_cast<float>(textureWidth);
    }
    if (textureHeight > 0) {
        // The subtraction is done in 64 bits because y may be any 32-bit value. With a height of
        // 512 and y = 128, v is 0.75.
        v = static_cast<float>(std::int64_t(textureHeight) - y) / static_cast<float>(textureHeight);
        vExtent = static_cast<float>(height) / static_cast<float>(textureHeight);
    }
    // Padding widens the stored numbers and is taken off here: an xadvance of 30 with padding[2] =
    // 4 moves the pen 26 pixels.
    advance = clampMetric(std::int64_t(xadvance) - padding[2]);
    innerWidth = clampMetric(std::int64_t(width) - padding[0] - padding[2]);
}

std::int32_t Glyph::clampMetric(std::int64_t pixels) {
    if (pixels > metricLimit)
        return metricLimit;
    if (pixels < -metricLimit)
        return -metricLimit;
    return static_cast<std::int32_t>(pixels);
}

void Glyph::corners(float penX, float penY, float vertices[16]) const {
    float left = penX + xoffsetGL, right = left + widthGL;
    // The y axis points up, so a positive yoffset moves the glyph down from the pen; 54 pixels are
    // 0.1 GL units.
    float top = penY - yoffsetGL, bottom = top - heightGL;
    // The corners run top right, bottom right, bottom left, top left, and makeQuad's indices rely
    // on this order.
    const float corner[4][4] = {{right, top, u + uExtent, v},
                                {right, bottom, u + uExtent, v - vExtent},
                                {left, bottom, u, v - vExtent},
                                {left, top, u, v}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            vertices[i * 4 + k] = corner[i][k];
}

void Glyph::makeQuad(const Image& picture) {
    quad.program = picture.program;
    quad.texture = picture.texture;
    quad.uScale = picture.uScale;
    quad.vScale = picture.vScale;
    quad.sourceWidth = picture.sourceWidth;
    quad.sourceHeight = picture.sourceHeight;
    quad.width = static_cast<float>(width);
    quad.height = static_cast<float>(height);
    quad.color = Color{1, 1, 1, 1};
    float vertices[16];
    // With the pen at 0,0 the quad's geometry is relative to the pen position.
    corners(0.0f, 0.0f, vertices);
    // Two triangles share the diagonal from bottom right (1) to top left (3).
    const std::uint32_t indices[6] = {0, 1, 3, 1, 2, 3};
    GraphicsResources::shared().createQuadBuffers(quad, vertices, 16, indices, 6);
}
