#pragma once
#include <cstdint>

#include "render/ImageRect.h"

// One character of a bitmap font: where it lies in the font picture, how far it moves the
// pen, and a quad image of its own, so that changing text can be drawn glyph by glyph.
struct Glyph {
    // The first eight numbers of the glyph's record in the font description, in file order,
    // with the font's texture size and padding (p1..p4).
    Glyph(const std::int32_t numbers[8], std::int32_t textureWidth, std::int32_t textureHeight,
          const std::int32_t padding[4]);

    // Every width of text, from a glyph's advance to a whole text, is kept within ±metricLimit
    // reference pixels (thousands of screens wide), whatever a garbled font description holds,
    // so that sums of them and margins added by their users cannot overflow.
    static constexpr std::int32_t metricLimit = 1 << 24;
    static std::int32_t clampMetric(std::int64_t pixels);

    // The four corners (x, y, u, v) relative to a pen at (penX, penY) GL units, in the quad
    // order top-right, bottom-right, bottom-left, top-left. The pen is the top of the line.
    void corners(float penX, float penY, float vertices[16]) const;
    // Builds the quad image from the font picture's program and texture. Needs GL.
    void makeQuad(const Image& picture);

    std::int32_t id = 0, x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0;
    float widthGL = 0.0f, heightGL = 0.0f, xoffsetGL = 0.0f, yoffsetGL = 0.0f;
    float u = 0.0f, v = 0.0f;              // left and top edge in the picture
    float uExtent = 0.0f, vExtent = 0.0f;  // size in the picture
    std::int32_t advance = 0;              // pen movement in reference pixels, padding excluded
    std::int32_t innerWidth = 0;           // drawn width in reference pixels, padding excluded
    ImageRect quad;
};
