#pragma once
#include <string>

#include "render/Image.h"

// A centred square picture of a ring, drawn with "shaderImageRect" as the square less a
// staircase of rectangles inside the ring's clear middle. Where the picture is fully
// transparent, blending leaves the screen as it was, so the pixels are those of the whole
// square; the middle is simply never shaded, which on a software rasterizer is most of a large
// ring's cost. Rectangles, because a software rasterizer sets up and bins a rectangle that
// does not turn as one, tile by tile, where it bins each of a segment's long triangles across
// every tile it crosses: counted in the busiest round, 16 rectangles cost the main thread about
// a ninth less a picture than 16 segments of a polygon. 8 and 12 rectangles cost a little less
// still but leave 79 % and 85 % of the disc unshaded (the README has the figures).
class ImageRing : public Image {
public:
    // The steps of the staircase above the middle band, and the same below: the square's top
    // and bottom rows, then a rectangle left and one right of the clear middle a band.
    static constexpr int steps = 4;
    static constexpr int rectangles = 4 * steps;
    static constexpr int vertexFloatCount = rectangles * 4 * 4;
    static constexpr int indexCount = rectangles * 6;

    // side: the square's side in reference pixels, 0 or less for the PNG's own width;
    // clearRadius: the fraction of half the side within which the picture is fully
    // transparent.
    ImageRing(const std::string& textureName, float side, float clearRadius, Color color);

    void draw(float x, float y, float alpha) override;
    void draw(float x, float y, float angle, float alpha) override;

    // The mesh around the square's centre, half a side being `half` GL units: the rectangles
    // of the square outside a staircase inscribed in the clear circle, whose band edges lie at
    // the clear radius times the sines of equal steps of a quarter turn (which leaves 88 % of
    // the clear disc unshaded); each rectangle's corners top right, bottom right, bottom left,
    // top left (x, y, u, v each) and its two triangles, as every sprite's.
    static void ringMesh(float half, float clearRadius, float (&vertices)[vertexFloatCount],
                         std::uint32_t (&indices)[indexCount]);
};
