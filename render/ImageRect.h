#pragma once
#include <string>
#include <vector>

#include "render/AnchorMode.h"
#include "render/Image.h"

// A textured rectangle sprite drawn with "shaderImageRect": a single picture, or a list of
// same-sized animation frames of which the owner picks one by setting `texture`.
class ImageRect : public Image {
public:
    ImageRect() = default;
    // A size of 0 or less takes the PNG's own size in reference pixels. For
    // CenterRotatedOffset the offsets and the angle go into the geometry itself.
    ImageRect(const std::string& textureName, float width, float height, AnchorMode anchorMode, float offsetX,
              float offsetY, Color color, float angle);
    // Animation frames, always centred.
    ImageRect(const std::vector<std::string>& textureNames, float width, float height, float offsetX, float offsetY,
              Color color, float angle);

    void draw(float x, float y, float alpha) override;
    void draw(float x, float y, float angle, float alpha) override;

    // The one drawing routine: scaleImage scales (and with a negative component mirrors) the
    // quad about its anchor, scaleVertex the placed picture about the screen centre; an
    // fColor of 0 or more draws a flat grey of the sprite's shape.
    void drawFull(float x, float y, float angle, float alpha, float scaleVertex, float scaleImageX, float scaleImageY,
                  Color drawColor, float fColor);

    // The four corners (x, y, u, v) of a quad: top-right, bottom-right, bottom-left, top-left,
    // in GL units around the draw position.
    static void quadVertices(float glWidth, float glHeight, AnchorMode anchorMode, float offsetX, float offsetY,
                             float angle, float vertices[16]);

private:
    void setUpGeometry(float width, float height, AnchorMode anchorMode, float offsetX, float offsetY, float angle);
};
