/*
 * Collects sprites as finished vertices in CPU arrays and sends them in runs to one pair of
 * streaming buffers. add goes through ready, which builds the GL objects anew when the graphics
 * store's generation changes, then picks the texture, flushes a run that lies on another one, and
 * appends vertices and indices. flush copies the queue behind what the buffers already hold, draws
 * it and moves the buffered counts on. Indices are absolute positions in the vertex buffer, so
 * those counts may be reset only while the queue is empty.
 */
#include "render/SpriteBatch.h"

#include "platform/ProcessWide.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <glad/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
const int largestIndexCount = SpriteBatch::largestVertexCount * 3;
const GLsizeiptr vertexBytes = SpriteBatch::floatsPerVertex * 4;

// The vertex layout: place on the screen, place in the atlas, colour, grey.
const int attributeFloats[] = {2, 2, 4, 1};

// The sprite program's sums for one picture's vertices, in its order: the mesh corner scaled,
// turned, moved and scaled again onto the screen; the texture coordinate scaled and moved onto
// the picture's place in the atlas.
struct VertexPlacer {
    float cosine, sine, translateX, translateY, scaleVertex, scaleX, scaleY, uScale, vScale, uOffset, vOffset;

    // corner: the mesh's posGL (2) and texture coordinate (2); to: the vertex's first 4 floats.
    void place(const float* corner, float* to) const {
        const float sx = corner[0] * scaleX, sy = corner[1] * scaleY;
        // Turned before x is divided by the aspect ratio, so a turning sprite keeps its shape on a
        // wide screen.
        const float rx = sx * cosine - sy * sine, ry = sx * sine + sy * cosine;
        to[0] = (rx + translateX) / coords::aspectRatio * scaleVertex;
        to[1] = (ry + translateY) * scaleVertex;
        to[2] = corner[2] * uScale + uOffset;
        to[3] = corner[3] * vScale + vOffset;
    }
};
}

SpriteBatch& SpriteBatch::shared() { return processWide<SpriteBatch>(); }

bool SpriteBatch::ready() {
    GraphicsResources& resources = GraphicsResources::shared();
    if (generation == resources.generation())
        return program != 0;
    // Recorded before the program is checked, so a missing program is not asked for again until
    // the generation changes. The queue is emptied too, as it was meant for the former objects.
    generation = resources.generation();
    queuedVertices = queuedIndices = 0;
    Image holder;
    resources.getShaderProgram(holder, shaderSpriteBatch);
    program = holder.program;
    if (program == 0)
        return false;
    vertices.resize(static_cast<std::size_t>(largestVertexCount) * floatsPerVertex);
    indices.resize(largestIndexCount);
    glGenVertexArrays(1, &vertexArray);
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    vertexBuffer = buffers[0];
    indexBuffer = buffers[1];
    resources.registerBuffers(vertexArray, vertexBuffer, indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    orphanBuffers();
    int offset = 0;
    // Gives byte offsets 0, 8, 16 and 32. The counts must add up to floatsPerVertex, or the stride
    // and the floats written by add no longer agree.
    for (GLuint location = 0; location < sizeof(attributeFloats) / sizeof(attributeFloats[0]); ++location) {
        glVertexAttribPointer(location, attributeFloats[location], GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(vertexBytes),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * 4)));
        glEnableVertexAttribArray(location);
        offset += attributeFloats[location];
    }
    return true;
}

// New storage for both buffers: draws already made keep the old, so filling from the front
// again never waits for them.
void SpriteBatch::orphanBuffers() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, largestVertexCount * vertexBytes, nullptr, GL_STREAM_DRAW);
    // The index buffer binding belongs to the vertex array, so the array must be bound before the
    // index storage is replaced.
    glBindVertexArray(vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, largestIndexCount * 2, nullptr, GL_STREAM_DRAW);
    bufferedVertices = bufferedIndices = 0;
}

bool SpriteBatch::add(const Image& image, int indexCount, const Placement& p) {
    if (mode == Mode::Unbatched || !ready())
        return false;
    GraphicsResources& resources = GraphicsResources::shared();
    resources.ensureUploaded(image.texture);
    const GraphicsResources::MeshRecord* mesh = resources.meshOf(image.vertexArray);
    const int meshVertices = mesh ? static_cast<int>(mesh->floatCount / 4) : 0;
    if (!mesh || indexCount > static_cast<int>(mesh->indexCount) || meshVertices > largestVertexCount)
        return false;
    const SpriteAtlas::Region* region = resources.atlas().regionOf(image.texture);
    const std::uint32_t page = region ? region->page : image.texture;
    // flush draws with the texture field, so the old run must go out before the field is
    // overwritten.
    if (queuedIndices > 0 && page != texture)
        flush();
    // With 16,000 vertices buffered and 300 queued, a mesh of 100 would reach 16,400, over the
    // 16,384 allowed. The queue is drawn first because orphaning resets the counts its indices
    // were built on.
    if (bufferedVertices + queuedVertices + meshVertices > largestVertexCount ||
        bufferedIndices + queuedIndices + indexCount > largestIndexCount) {
        flush();
        orphanBuffers();
    }
    texture = page;
    const VertexPlacer placer{std::cos(p.angle),
                              std::sin(p.angle),
                              p.x + image.offsetX,
                              p.y + image.offsetY,
                              p.scaleVertex,
                              p.scaleImageX,
                              p.scaleImageY,
                              region ? image.uScale * region->scale[0] : image.uScale,
                              region ? image.vScale * region->scale[1] : image.vScale,
                              region ? region->offset[0] : 0.0f,
                              region ? region->offset[1] : 0.0f};
    // Fills floats 4 to 8 of a vertex, behind the four from place; the alpha sent is the product
    // of the placement's and the colour's.
    const float tint[5] = {p.color.r, p.color.g, p.color.b, p.alpha * p.color.a, p.fColor};
    const float* corner = resources.meshFloats() + mesh->firstFloat;
    float* to = &vertices[static_cast<std::size_t>(queuedVertices) * floatsPerVertex];
    for (int v = 0; v < meshVertices; ++v, corner += 4, to += floatsPerVertex) {
        placer.place(corner, to);
        std::copy(tint, tint + 5, to + 4);
    }
    // The draw call adds no base vertex, so the position in the whole buffer is added here: mesh
    // index 2 after 100 earlier vertices becomes 102.
    const std::uint32_t base = static_cast<std::uint32_t>(bufferedVertices + queuedVertices);
    const std::uint32_t* index = resources.meshIndices() + mesh->firstIndex;
    std::uint16_t* toIndex = &indices[static_cast<std::size_t>(queuedIndices)];
    for (int i = 0; i < indexCount; ++i)
        toIndex[i] = static_cast<std::uint16_t>(base + index[i]);
    queuedVertices += meshVertices;
    queuedIndices += indexCount;
    if (mode == Mode::OneDrawEach)
        flush();
    return true;
}

void SpriteBatch::flush() {
    // After a change of generation the buffer and program names belong to the former store, so the
    // queue is dropped without a GL call.
    if (queuedIndices == 0 || generation != GraphicsResources::shared().generation()) {
        queuedVertices = queuedIndices = 0;
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, bufferedVertices * vertexBytes, queuedVertices * vertexBytes, vertices.data());
    glBindVertexArray(vertexArray);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, bufferedIndices * 2, static_cast<GLsizeiptr>(queuedIndices) * 2,
                    indices.data());
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A run of 2,400 indices goes out as 1,020, 1,020 and 360, so no rectangle is split between
    // calls.
    for (int first = 0; first < queuedIndices; first += indicesPerDraw) {
        const int count = std::min(indicesPerDraw, queuedIndices - first);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>((bufferedIndices + first) * 2)));
    }
    // The next run is written after this one rather than over it, as the draws just issued may
    // still be reading their part of the buffers.
    bufferedVertices += queuedVertices;
    bufferedIndices += queuedIndices;
    queuedVertices = queuedIndices = 0;
}
