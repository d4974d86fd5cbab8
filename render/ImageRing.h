#pragma once
#include <string>

#include "render/Image.h"

// A centred square picture of a ring, drawn with "shaderImageRect" as the square less a
// polygon inside the ring's clear middle. Where the picture is fully transparent, blending
// leaves the screen as it was, so the pixels are those of the whole square; the middle is
// simply never shaded, which on a software rasterizer is most of a large ring's cost.
class ImageRing : public Image {
public:
    // A multiple of 8, so that the square's corners are vertices of the mesh. The software
    // rasterizer sets up and bins every triangle on the drawing thread, at a cost that grows
    // with the tiles a triangle crosses: 16 cost the main thread least of 8, 16, 32 and 64
    // (the busiest round's 130 pictures: 6,887, 4,943, 5,415 and 6,330 instructions each),
    // and leave unshaded all but 2.5 % of the clear middle.
    static constexpr int segments = 16;
    static constexpr int vertexFloatCount = segments * 2 * 4;
    static constexpr int indexCount = segments * 6;

    // side: the square's side in reference pixels, 0 or less for the PNG's own width;
    // clearRadius: the fraction of half the side within which the picture is fully
    // transparent.
    ImageRing(const std::string& textureName, float side, float clearRadius, Color color);

    void draw(float x, float y, float alpha) override;
    void draw(float x, float y, float angle, float alpha) override;

    // The mesh around the square's centre, half a side being `half` GL units: for each
    // segment direction (counter-clockwise from the right) the point of the inner polygon,
    // inscribed in the clear circle, then the point where that direction meets the square's
    // edge; x, y, u, v each.
    static void ringVertices(float half, float clearRadius, float (&vertices)[vertexFloatCount]);
    // Two triangles a segment between consecutive directions.
    static void ringIndices(std::uint32_t (&indices)[indexCount]);
};
