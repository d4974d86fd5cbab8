#pragma once
#include <cstdint>
#include <vector>

#include "render/Image.h"

// Draws the sprite program's pictures (rectangle sprites, text, the attack ring, single-row
// panels) in few draw calls. Each draw queues its geometry's triangles here, every vertex
// already placed on the screen and on its picture's place in the atlas by the sprite
// program's sums, and carrying the colour and grey the program takes as uniforms; the queue
// is drawn in one call when the next picture lies on another texture, before anything else is
// drawn (Image::bindForDraw, the backdrop), at the end of a frame and when it is full. The
// draw order stays as it was; the sums are done on the CPU instead of the graphics card, so a
// pixel may differ from the sprite program's by a rounding. Placing the vertices here keeps
// them to 9 floats instead of 19 a vertex: fewer bytes to fill, send and read every frame.
//
// One streaming vertex buffer and one index buffer, filled front to back and orphaned when
// full; nothing is allocated per frame once they have grown.
class SpriteBatch {
public:
    // Batched: queued and drawn in runs. OneDrawEach: queued and drawn at once, one draw each
    // (the same pixels, the tests compare them). Unbatched: every picture drawn on its own
    // with its own texture and the sprite program, as before the batch.
    enum class Mode { Batched, OneDrawEach, Unbatched };

    // How one picture is placed: the sprite program's uniforms.
    struct Placement {
        float x = 0, y = 0, angle = 0, scaleVertex = 1, scaleImageX = 1, scaleImageY = 1;
        Color color;
        float alpha = 1, fColor = -1;
    };

    static SpriteBatch& shared();

    // Queues the first indexCount indices of the image's geometry; false when the batch does
    // not take it (unbatched, no kept geometry, no batch program): the caller draws it.
    bool add(const Image& image, int indexCount, const Placement& placement);
    // Draws what is queued.
    void flush();

    Mode mode = Mode::Batched;
    static constexpr int floatsPerVertex = 9;
    static constexpr int largestVertexCount = 16384;  // per buffer fill; indices are 16-bit
    // A run is drawn in calls of at most this many indices, a whole number of rectangles (every
    // picture's mesh is made of rectangles of two triangles, six indices each): a software
    // driver cuts a longer call into pieces of 1,023 indices, and draws every rectangle of a
    // piece whose indices are not a whole number of rectangles as two triangles, at about
    // twice the cost on the drawing thread.
    static constexpr int indicesPerDraw = 1020;

private:
    bool ready();
    void orphanBuffers();

    // What is queued since the last flush: the vertices' floats and the indices, in storage
    // made once for a full buffer.
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
    int queuedVertices = 0, queuedIndices = 0;
    std::uint32_t texture = 0;  // of the queued run
    int bufferedVertices = 0;   // already in the vertex buffer since it was orphaned
    int bufferedIndices = 0;
    unsigned int program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int generation = -1;  // of the graphics store when the GL objects were made
};
