/*
 * Turns tables of picture-to-panel spans into one textured mesh and draws it. A subclass loads
 * first, because the vertices, the cells and the band are worked out from the picture's size; it
 * then adds cells and uploads them. The mesh merely stretches the tiled band: its repetition rests
 * on the values tileRow stores and draw sends.
 */
#include "render/ImageHudSliced.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <algorithm>
#include <glad/gl.h>

bool ImageHudSliced::load(const std::string& picture, const ShaderSource& source) {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(*this, source);
    resources.getTexture(*this, picture);
    color = Color{1, 1, 1, 1};
    // Only the texture decides the result; with no program the draw calls return early instead.
    return texture != 0;
}

void ImageHudSliced::vertexAt(float px, float py, float s, float t, float* out) const {
    out[0] = coords::toGL(px);
    // Panel rows count downwards while GL's y axis points up, hence the sign.
    out[1] = -coords::toGL(py);
    // Pictures are stored bottom row first, so picture row t sits at v = 1 - t / height.
    out[2] = s / static_cast<float>(sourceWidth);
    out[3] = 1.0f - t / static_cast<float>(sourceHeight);
}

// Cells share no vertices, so a table may show a picture piece twice or jump back in the picture.
// Repeated calls append to the same list, as the new-game frame does for its title and lower rows.
void ImageHudSliced::addCells(const Span* rows, int rowCount, const Span* columns, int columnCount,
                              std::vector<float>& vertices) {
    const float pictureWidth = static_cast<float>(sourceWidth), pictureHeight = static_cast<float>(sourceHeight);
    // A negative panel edge also becomes the picture's size, so a span from 0 to pictureEdge on
    // both sides keeps that direction undistorted.
    auto resolve = [](float value, float edge) { return value < 0 ? edge : value; };
    for (int j = 0; j < rowCount; ++j) {
        const float t0 = resolve(rows[j].from0, pictureHeight), t1 = resolve(rows[j].from1, pictureHeight);
        const float y0 = resolve(rows[j].to0, pictureHeight), y1 = resolve(rows[j].to1, pictureHeight);
        for (int i = 0; i < columnCount; ++i) {
            const float s0 = resolve(columns[i].from0, pictureWidth), s1 = resolve(columns[i].from1, pictureWidth);
            const float x0 = resolve(columns[i].to0, pictureWidth), x1 = resolve(columns[i].to1, pictureWidth);
            float cell[16];
            vertexAt(x1, y0, s1, t0, cell + 0);
            vertexAt(x1, y1, s1, t1, cell + 4);
            vertexAt(x0, y1, s0, t1, cell + 8);
            vertexAt(x0, y0, s0, t0, cell + 12);
            vertices.insert(vertices.end(), cell, cell + 16);
            width = std::max(width, x1);
            height = std::max(height, y1);
        }
    }
}

void ImageHudSliced::uploadCells(const std::vector<float>& vertices) {
    const int cellCount = static_cast<int>(vertices.size() / 16);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(cellCount) * 6);
    for (int c = 0; c < cellCount; ++c) {
        const std::uint32_t first = static_cast<std::uint32_t>(c) * 4;
        // These corners follow the vertex order of addCells; cell 2 starts at vertex 8 and gives
        // 8, 9, 11 and 9, 10, 11.
        for (std::uint32_t corner : {0u, 1u, 3u, 1u, 2u, 3u})
            indices.push_back(first + corner);
    }
    upload(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void ImageHudSliced::upload(const float* vertices, int vertexFloatCount, const std::uint32_t* indices, int count) {
    GraphicsResources::shared().createQuadBuffers(*this, vertices, vertexFloatCount, indices, count);
    indexCount = vertexArray != 0 ? count : 0;
}

void ImageHudSliced::tileRow(const Span& row) {
    const float pictureHeight = static_cast<float>(sourceHeight);
    // vScale is multiplied in here, whereas the mesh coordinates leave it out and bindForDraw
    // sends it separately.
    vTop = (1.0f - row.from0 / pictureHeight) * vScale;
    vBottom = (1.0f - row.from1 / pictureHeight) * vScale;
    const float bandHeight = row.from1 - row.from0;
    // The count may be fractional: rows 138–168 shown over 138–837 give 699 / 30 = 23.3 copies. An
    // empty band counts as 1, which avoids dividing by zero.
    repeatCount = bandHeight > 0 ? (row.to1 - row.to0) / bandHeight : 1.0f;
}

void ImageHudSliced::draw(float x, float y, float alpha) {
    if (!tiledBand) {
        // A panel always shows its own colours, never the flat grey.
        drawWithSpriteProgram(x, y, 0.0f, 1.0f, 1.0f, 1.0f, color, alpha, -1.0f, indexCount);
        return;
    }
    if (!bindForDraw())
        return;
    const GraphicsResources::ProgramUniforms& u = GraphicsResources::shared().uniformsOf(program);
    glUniform2f(u.translate, x + offsetX, y + offsetY);
    glUniform3f(u.repeatTextureInfo1, vTop, vBottom, repeatCount);
    glUniform4f(u.drawColor, color.r, color.g, color.b, alpha * color.a);
    drawTriangles(indexCount);
}

void ImageHudSliced::draw(float, float, float, float) {}
