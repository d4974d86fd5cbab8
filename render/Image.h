#pragma once
#include <cstdint>
#include <vector>

// The four colour channels multiplied into every pixel of a picture.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// The common record of every drawable textured quad. An image holds the GL names that the
// graphics resources hand out without owning them; copying an image shares them.
class Image {
public:
    virtual ~Image() = default;

    // Draws at (x, y) GL units with the given alpha; angle in radians, counter-clockwise.
    virtual void draw(float x, float y, float alpha);
    virtual void draw(float x, float y, float angle, float alpha);

    std::int32_t sourceWidth = 0, sourceHeight = 0;  // the loaded PNG's size in pixels
    float width = 0.0f, height = 0.0f;               // drawn size in reference pixels
    float uScale = 1.0f, vScale = 1.0f;              // part of the texture the PNG fills
    std::uint32_t vertexArray = 0, vertexBuffer = 0, elementBuffer = 0;
    std::uint32_t program = 0;
    std::uint32_t texture = 0;             // the texture drawn now
    std::vector<std::uint32_t> frames;     // animation frames; empty for a single picture
    float offsetX = 0.0f, offsetY = 0.0f;  // GL units added to the draw position
    Color color;

protected:
    // Draws the first indexCount indices of the geometry with the sprite program's placement:
    // queued in the sprite batch, or drawn on its own when the batch does not take it.
    // Nothing when the program, the texture or the geometry is missing.
    void drawWithSpriteProgram(float x, float y, float angle, float scaleVertex, float scaleImageX, float scaleImageY,
                               const Color& drawColor, float alpha, float fColor, int indexCount) const;
    // Makes the program, the texture (unit 0) and the geometry current and sets "UVImage";
    // false, with nothing changed, when any of them is missing. What the sprite batch holds
    // is drawn first, so that it stays below.
    bool bindForDraw() const;
    // The per-draw uniforms of the rectangle-sprite program: placement at (x, y) plus the
    // offsets, rotation, both scales, the flat-grey switch and the colour with alpha applied.
    void setRectUniforms(float x, float y, float angle, float scaleVertex, float scaleImageX, float scaleImageY,
                         const Color& drawColor, float alpha, float fColor) const;
    // Draws indexCount indices of the bound geometry as triangles.
    static void drawTriangles(int indexCount);
};
