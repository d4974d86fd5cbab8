#include "render/ImageHudMapSelect.h"

#include "render/ShaderSource.h"

#include <vector>

namespace {
const float edge = ImageHudSliced::pictureEdge;

// The left 377 columns, which frame the map buttons and the page buttons below them, keep
// their size; the spans 377–387 and 443–453 stretch around the piece 387–443.
const ImageHudSliced::Span columns[] = {
    {0, 325, 0, 325},     {325, 350, 325, 350},  {350, 377, 350, 377},    {377, 387, 377, 650},
    {387, 443, 650, 706}, {443, 453, 706, 1201}, {453, edge, 1201, 1241},
};
const ImageHudSliced::Span rows[] = {{0, 138, 0, 138}, {138, 168, 138, 708}, {168, edge, 708, 789}};
}

ImageHudMapSelect::ImageHudMapSelect() {
    if (!load("Image Hud Map Select - With Page Buttons.png", shaderImageGeneric))
        return;
    std::vector<float> vertices;
    addCells(rows, 3, columns, 7, vertices);
    uploadCells(vertices);
    tileRow(rows[1]);
}
