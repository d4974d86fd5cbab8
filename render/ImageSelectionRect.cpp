#include "render/ImageSelectionRect.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/NineCellMesh.h"
#include "render/ShaderSource.h"

#include <cstdint>
#include <glad/gl.h>

namespace {
const int floatsPerVertex = 6;  // posGL (2), pushDirection (2), texCoord (2)
const int vertexCount = nineCellMesh::pointCount;

// The 4 × 4 grid lines of the mesh, outer edge to outer edge: position (GL units, before the
// push), texture coordinate and push direction. The corner squares are 11 reference pixels
// and show the picture's 11-pixel corners of its 64 × 64; the inner lines sit on the
// rectangle's own corner points, where the push moves them.
const float cap = 11.0f / 540.0f;
const float linePositions[4] = {-cap, 0.0f, 0.0f, cap};
const float lineTexture[4] = {0.0f, 11.0f / 64.0f, 53.0f / 64.0f, 1.0f};
const float linePush[4] = {-1.0f, -1.0f, 1.0f, 1.0f};

}

ImageSelectionRect::ImageSelectionRect() {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, shaderImageSelectionRect);
    resources.getTexture(*this, "Selection Rectangle With Boarder and Glow.png");
    color = Color{1, 1, 1, 1};
    buildMesh();
}

// The mesh has a vertex layout of its own (the graphics store keeps its buffers for shutdown).
void ImageSelectionRect::buildMesh() {
    float vertices[vertexCount * floatsPerVertex];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Rows run top to bottom, so they take the grid lines in reverse.
            const int line = 3 - row;
            float* v = vertices + nineCellMesh::pointIndex(column, row) * floatsPerVertex;
            v[0] = linePositions[column];
            v[1] = linePositions[line];
            v[2] = linePush[column];
            v[3] = linePush[line];
            v[4] = lineTexture[column];
            v[5] = lineTexture[line];
        }
    // Nine cells: the corners, the four edges stretched between them and the middle.
    std::uint32_t indices[nineCellMesh::indexCount];
    nineCellMesh::fillIndices(indices);

    // Position, push direction of the corner, texture coordinate.
    GraphicsResources::shared().createLayoutBuffers(*this, vertices, vertexCount * floatsPerVertex, indices,
                                                    nineCellMesh::indexCount, {2, 2, 2});
}

void ImageSelectionRect::draw(float alpha) {
    if (!bindForDraw())
        return;
    const GraphicsResources::ProgramUniforms& u = GraphicsResources::shared().uniformsOf(program);
    glUniform2f(u.translate, offsetX, offsetY);
    glUniform2f(u.sizeSR, coords::toGL(width), coords::toGL(height));
    glUniform4f(u.drawColor, color.r, color.g, color.b, alpha * color.a);
    drawTriangles(nineCellMesh::indexCount);
}
