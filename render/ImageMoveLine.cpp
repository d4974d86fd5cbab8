#include "render/ImageMoveLine.h"

#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <cmath>
#include <cstdint>
#include <glad/gl.h>

namespace {
const int floatsPerVertex = 5;  // posGL (2), pushDirection (1), texCoord (2)
const int indexCount = 18;

// Caps 11 reference pixels long, the line 23 thick; the caps show the first and the last
// 11 columns of the 215-pixel picture and the body the columns between them.
const float cap = 11.0f / 540.0f;
const float halfThickness = 11.5f / 540.0f;
const float capEndU = 11.0f / 215.0f;
const float capStartU = 204.0f / 215.0f;

// Vertices 0 to 3 move with pushDirection -1 (towards the end), 4 to 7 with +1 (towards
// the start); the body joins the inner edges of the two caps.
const float vertices[8 * floatsPerVertex] = {
    0.0f, halfThickness,  -1.0f, capEndU,   1.0f, 0.0f, -halfThickness, -1.0f, capEndU,   0.0f,
    -cap, -halfThickness, -1.0f, 0.0f,      0.0f, -cap, halfThickness,  -1.0f, 0.0f,      1.0f,
    cap,  halfThickness,  1.0f,  1.0f,      1.0f, cap,  -halfThickness, 1.0f,  1.0f,      0.0f,
    0.0f, -halfThickness, 1.0f,  capStartU, 0.0f, 0.0f, halfThickness,  1.0f,  capStartU, 1.0f,
};
const std::uint32_t indices[indexCount] = {
    0, 1, 3, 1, 2, 3,  // the cap at the end
    7, 6, 0, 6, 1, 0,  // the body
    4, 5, 7, 5, 6, 7,  // the cap at the start
};
}

ImageMoveLine::ImageMoveLine() {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageMoveLine);
    resources.getTexture(*this, "Green Line With Glow.png");
    color = Color{1, 1, 1, 0.5f};
    buildMesh();
}

// Position, push direction along the line, texture coordinate.
void ImageMoveLine::buildMesh() {
    GraphicsResources::shared().createLayoutBuffers(*this, vertices, 8 * floatsPerVertex, indices, indexCount,
                                                    {2, 1, 2});
}

void ImageMoveLine::setEnd(float x, float y) {
    lineEnd = Point{x, y};
    const float dx = lineStart.x - lineEnd.x, dy = lineStart.y - lineEnd.y;
    lineLength = std::sqrt(dx * dx + dy * dy);
    lineAngle = std::atan2(dy, dx);
    offsetX = (lineStart.x + lineEnd.x) / 2;
    offsetY = (lineStart.y + lineEnd.y) / 2;
}

void ImageMoveLine::draw(float alpha) {
    if (!bindForDraw())
        return;
    const GraphicsResources::ProgramUniforms& u = GraphicsResources::shared().uniformsOf(program);
    glUniform1f(u.angle, lineAngle);
    glUniform2f(u.translate, offsetX, offsetY);
    glUniform1f(u.length, lineLength);
    glUniform4f(u.drawColor, color.r, color.g, color.b, alpha * color.a);
    drawTriangles(indexCount);
}
