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
    ringVertices(coords::toGL(width) / 2.0f, std::clamp(clearRadius, 0.0f, 1.0f), vertices);
    std::uint32_t indices[indexCount];
    ringIndices(indices);
    resources.createQuadBuffers(*this, vertices, vertexFloatCount, indices, indexCount);
}

void ImageRing::ringVertices(float half, float clearRadius, float (&vertices)[vertexFloatCount]) {
    const float pi = 3.14159265358979f;
    for (int k = 0; k < segments; ++k) {
        float angle = 2.0f * pi * static_cast<float>(k) / segments;
        float c = std::cos(angle), s = std::sin(angle);
        // On the square's edge the larger of |c| and |s| reaches 1.
        float toEdge = 1.0f / std::max(std::fabs(c), std::fabs(s));
        const float radii[2] = {clearRadius, toEdge};
        for (int j = 0; j < 2; ++j) {
            float* v = vertices + (k * 2 + j) * 4;
            float x = c * radii[j], y = s * radii[j];
            v[0] = x * half;
            v[1] = y * half;
            v[2] = 0.5f + x / 2.0f;
            v[3] = 0.5f + y / 2.0f;
        }
    }
}

void ImageRing::ringIndices(std::uint32_t (&indices)[indexCount]) {
    for (int k = 0; k < segments; ++k) {
        std::uint32_t inner = 2 * k, outer = inner + 1;
        std::uint32_t nextInner = 2 * ((k + 1) % segments), nextOuter = nextInner + 1;
        const std::uint32_t segment[6] = {inner, outer, nextOuter, inner, nextOuter, nextInner};
        std::copy(segment, segment + 6, indices + k * 6);
    }
}

void ImageRing::draw(float x, float y, float alpha) { draw(x, y, 0.0f, alpha); }

void ImageRing::draw(float x, float y, float angle, float alpha) {
    drawWithSpriteProgram(x, y, angle, 1, 1, 1, color, alpha, -1, indexCount);
}
