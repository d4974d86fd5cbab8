/*
 * Builds the quad of a sprite and draws it through the inherited sprite routine. The constructors
 * fetch the program and the picture first and the geometry last, because a size of 0 or less falls
 * back to sourceWidth and sourceHeight. Geometry is shared: setUpGeometry looks for a recorded
 * quad with the same inputs and makes and records new buffers only when there is none. Both draw
 * slots end in drawFull, so a change there reaches them all.
 */
#include "render/ImageRect.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <cmath>

ImageRect::ImageRect(const std::string& textureName, float drawWidth, float drawHeight, AnchorMode anchorMode,
                     float xOffset, float yOffset, Color tint, float angle) {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageRect);
    resources.getTexture(*this, textureName);
    color = tint;
    // The offsets live either in the vertices or in offsetX and offsetY; keeping them in both
    // would shift the sprite twice.
    bool offsetsInGeometry = anchorMode == AnchorMode::CenterRotatedOffset;
    offsetX = offsetsInGeometry ? 0.0f : xOffset;
    offsetY = offsetsInGeometry ? 0.0f : yOffset;
    setUpGeometry(drawWidth, drawHeight, anchorMode, xOffset, yOffset, angle);
}

ImageRect::ImageRect(const std::vector<std::string>& textureNames, float drawWidth, float drawHeight, float xOffset,
                     float yOffset, Color tint, float angle) {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageRect);
    for (const std::string& name : textureNames) {
        // Cleared first, so that the name of the frame before cannot be pushed again should a load
        // leave the field alone.
        texture = 0;
        resources.getTexture(*this, name);
        frames.push_back(texture);
    }
    texture = frames.empty() ? 0 : frames.front();
    offsetX = xOffset;
    offsetY = yOffset;
    color = tint;
    // For Center the offsets and the angle do not alter the vertices; they only take part in the
    // lookup of shared geometry.
    setUpGeometry(drawWidth, drawHeight, AnchorMode::Center, xOffset, yOffset, angle);
}

void ImageRect::quadVertices(float w, float h, AnchorMode anchorMode, float xOffset, float yOffset, float angle,
                             float vertices[16]) {
    // Corners in the order top-right, bottom-right, bottom-left, top-left.
    float left = -w / 2, right = w / 2, bottom = -h / 2, top = h / 2;
    if (anchorMode == AnchorMode::TopLeft) {
        left = 0;
        right = w;
        bottom = -h;
        top = 0;
    } else if (anchorMode == AnchorMode::LeftCenter) {
        // Bottom and top keep their centred values: a quad 0.2 by 0.1 spans x 0 to 0.2 and y -0.05
        // to 0.05.
        left = 0;
        right = w;
    }
    const float corners[4][4] = {{right, top, 1, 1}, {right, bottom, 1, 0}, {left, bottom, 0, 0}, {left, top, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        float cx = corners[i][0], cy = corners[i][1];
        if (anchorMode == AnchorMode::CenterRotatedOffset) {
            // Turns the corner about the quad's centre and only then adds the offset, so the
            // offset itself is not turned. With a quarter turn and offset (0.3, 0), corner (0.1,
            // 0.05) becomes (-0.05, 0.1) and ends at (0.25, 0.1).
            float c = std::cos(angle), s = std::sin(angle);
            float rotatedX = cx * c - cy * s + xOffset;
            float rotatedY = cx * s + cy * c + yOffset;
            cx = rotatedX;
            cy = rotatedY;
        }
        vertices[i * 4 + 0] = cx;
        vertices[i * 4 + 1] = cy;
        vertices[i * 4 + 2] = corners[i][2];
        vertices[i * 4 + 3] = corners[i][3];
    }
}

void ImageRect::setUpGeometry(float drawWidth, float drawHeight, AnchorMode anchorMode, float xOffset, float yOffset,
                              float angle) {
    int mode = static_cast<int>(anchorMode);
    // A value outside the enum becomes Center before the lookup, so it shares the records of real
    // centred quads.
    if (mode < 0 || mode > 3)
        anchorMode = AnchorMode::Center;
    width = drawWidth <= 0 ? static_cast<float>(sourceWidth) : drawWidth;
    height = drawHeight <= 0 ? static_cast<float>(sourceHeight) : drawHeight;
    float w = coords::toGL(width), h = coords::toGL(height);
    GraphicsResources& resources = GraphicsResources::shared();
    // A hit makes this sprite use the same GL objects as others, so their contents must not be
    // changed through one sprite.
    if (const GraphicsResources::QuadGeometryRecord* shared =
            resources.findQuadGeometry(w, h, xOffset, yOffset, angle, anchorMode)) {
        vertexArray = shared->vertexArray;
        vertexBuffer = shared->vertexBuffer;
        elementBuffer = shared->elementBuffer;
        return;
    }
    float vertices[16];
    quadVertices(w, h, anchorMode, xOffset, yOffset, angle, vertices);
    // Both triangles share the diagonal from bottom right (1) to top left (3) and wind the same
    // way.
    const std::uint32_t indices[6] = {0, 1, 3, 1, 2, 3};
    resources.createQuadBuffers(*this, vertices, 16, indices, 6);
    // A failed creation is not recorded, or later sprites of this shape would take over the 0
    // instead of trying again.
    if (vertexArray != 0)
        resources.addQuadGeometry(
            {w, h, xOffset, yOffset, angle, anchorMode, vertexBuffer, elementBuffer, vertexArray});
}

void ImageRect::draw(float x, float y, float alpha) { drawFull(x, y, 0, alpha, 1, 1, 1, color, -1); }

void ImageRect::draw(float x, float y, float angle, float alpha) { drawFull(x, y, angle, alpha, 1, 1, 1, color, -1); }

void ImageRect::drawFull(float x, float y, float angle, float alpha, float scaleVertex, float scaleImageX,
                         float scaleImageY, Color drawColor, float fColor) {
    drawWithSpriteProgram(x, y, angle, scaleVertex, scaleImageX, scaleImageY, drawColor, alpha, fColor, 6);
}
