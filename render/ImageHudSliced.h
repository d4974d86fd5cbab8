#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/Image.h"

struct ShaderSource;

// The common ground of the HUD panel pictures: a picture cut into pieces that are drawn at
// their own size, stretched, or (the one middle band) tiled, all from one vertex buffer in
// one draw call. Subclasses choose the cuts; a picture that does not load leaves the panel
// at size 0 with no geometry, so it draws nothing.
class ImageHudSliced : public Image {
public:
    // One interval of a cut: picture pixels [from0, from1] shown over panel pixels [to0, to1],
    // both measured from the top-left. pictureEdge stands for the picture's full width or
    // height, so layout tables need not repeat the picture's size.
    struct Span {
        float from0, from1, to0, to1;
    };
    static constexpr float pictureEdge = -1.0f;

    // Draws the panel with its top-left corner at (x, y) GL units.
    void draw(float x, float y, float alpha) override;
    // Panels never turn: this slot draws nothing.
    void draw(float x, float y, float angle, float alpha) override;

    // The repeated band: the texture v of its top and bottom edge (already times vScale) and
    // how many copies of it fill its stretch of screen; 1 when nothing repeats.
    float vTop = 0.0f, vBottom = 0.0f, repeatCount = 1.0f;
    std::int32_t indexCount = 0;

protected:
    // Takes the program and the picture, white and opaque; false when the picture is missing.
    bool load(const std::string& picture, const ShaderSource& source);
    // Appends one cell per row × column, four vertices (x, y, u, v) each: top-right,
    // bottom-right, bottom-left, top-left. The panel's size grows to the cells' far edges.
    void addCells(const Span* rows, int rowCount, const Span* columns, int columnCount, std::vector<float>& vertices);
    // Uploads the cells, two triangles each.
    void uploadCells(const std::vector<float>& vertices);
    // Uploads a mesh whose vertices are shared between cells.
    void upload(const float* vertices, int vertexFloatCount, const std::uint32_t* indices, int count);
    // Makes the picture rows of this span the band that is tiled over its panel rows.
    void tileRow(const Span& row);
    // One vertex at panel position (px, py) showing picture position (s, t), all in pixels.
    void vertexAt(float px, float py, float s, float t, float* out) const;

    // True for panels drawn with "shaderImageGeneric", which tiles the band; false for the
    // single-row panels drawn with "shaderImageRect".
    bool tiledBand = true;
};
