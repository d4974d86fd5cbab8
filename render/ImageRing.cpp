/*
 * Draws a square picture without its clear middle, by covering only the area outside a staircase
 * with rectangles. The constructor settles the side, has ringMesh fill two fixed arrays and
 * uploads them once; drawing then goes through the same sprite routine as other pictures.
 * RectangleWriter keeps the running position in both arrays and checks no bounds, so the number of
 * add calls in ringMesh must match the header's constants.
 */
#include "render/ImageRing.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <algorithm>
#include <cmath>

ImageRing::ImageRing(const std::string& textureName, float side, float clearRadius, Color tint) {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageRect);
    resources.getTexture(*this, textureName);
    color = tint;
    width = height = side <= 0 ? static_cast<float>(sourceWidth) : side;
    float vertices[vertexFloatCount];
    std::uint32_t indices[indexCount];
    // The clamp keeps the clear circle inside the square. At 0 the staircase shrinks to nothing,
    // and the top and bottom rows alone cover the whole square.
    ringMesh(coords::toGL(width) / 2.0f, std::clamp(clearRadius, 0.0f, 1.0f), vertices, indices);
    resources.createQuadBuffers(*this, vertices, vertexFloatCount, indices, indexCount);
}

namespace {
// Appends the rectangle from (x0, y0) to (x1, y1) of a square of half side `half`.
struct RectangleWriter {
    float half;
    float* vertices;
    std::uint32_t* indices;
    std::uint32_t written = 0;

    void add(float x0, float y0, float x1, float y1) {
        const float corners[4][2] = {{x1, y1}, {x1, y0}, {x0, y0}, {x0, y1}};
        for (const auto& c : corners) {
            // The texture coordinate follows from the position: -half gives 0, the centre 0.5 and
            // half 1. Each rectangle so shows the part of the picture it would show in the whole
            // square.
            const float v[4] = {c[0], c[1], 0.5f + c[0] / (2.0f * half), 0.5f + c[1] / (2.0f * half)};
            vertices = std::copy(v, v + 4, vertices);
        }
        const std::uint32_t quad[6] = {0, 1, 3, 1, 2, 3};
        // Moves the indices to this rectangle's own four vertices: the third one (written = 2)
        // gets 8, 9, 11, 9, 10, 11.
        for (std::uint32_t i : quad)
            *indices++ = written * 4 + i;
        ++written;
    }
};
}

void ImageRing::ringMesh(float half, float clearRadius, float (&vertices)[vertexFloatCount],
                         std::uint32_t (&indices)[indexCount]) {
    const float quarterTurn = 1.57079632679f;
    const float clear = clearRadius * half;
    // Band edges above the centre; band j reaches from edge j to edge j + 1, and its clear
    // middle is as wide as the circle at its outer edge.
    float edge[steps + 1];
    // Dividing by steps + 1 keeps the last edge below the clear radius. With four steps the edges
    // are about 0, 0.31, 0.59, 0.81 and 0.95 of it.
    for (int j = 0; j <= steps; ++j)
        edge[j] = clear * std::sin(quarterTurn * static_cast<float>(j) / (steps + 1));
    auto clearHalfWidth = [&](int band) {
        // The max keeps rounding from handing sqrt a negative number.
        return std::sqrt(std::max(clear * clear - edge[band + 1] * edge[band + 1], 0.0f));
    };
    RectangleWriter out{half, vertices, indices};
    out.add(-half, edge[steps], half, half);
    out.add(-half, -half, half, -edge[steps]);
    // Band 0 straddles the centre, so one pair of rectangles covers it; the other three need a
    // pair above and one below: 2 + 2 + 3 * 4 = 16.
    const float middle = clearHalfWidth(0);
    out.add(-half, -edge[1], -middle, edge[1]);
    out.add(middle, -edge[1], half, edge[1]);
    for (int band = 1; band < steps; ++band) {
        const float w = clearHalfWidth(band);
        for (float side : {-1.0f, 1.0f}) {
            // Below the centre the edges change sign and swap places, so that y0 stays the lower
            // one, as add expects.
            const float y0 = side > 0 ? edge[band] : -edge[band + 1], y1 = side > 0 ? edge[band + 1] : -edge[band];
            out.add(-half, y0, -w, y1);
            out.add(w, y0, half, y1);
        }
    }
}

void ImageRing::draw(float x, float y, float alpha) { draw(x, y, 0.0f, alpha); }

void ImageRing::draw(float x, float y, float angle, float alpha) {
    drawWithSpriteProgram(x, y, angle, 1, 1, 1, color, alpha, -1, indexCount);
}
