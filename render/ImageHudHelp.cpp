#include "render/ImageHudHelp.h"

#include "render/ShaderSource.h"

#include <vector>

namespace {
const float edge = ImageHudSliced::pictureEdge;

// The spans 377–387 and 443–453 stretch; the pieces between them keep their size, so the
// title bar's end and the right border stay as drawn.
const ImageHudSliced::Span columns[] = {
    {0, 377, 0, 377}, {377, 387, 377, 500}, {387, 443, 500, 556}, {443, 453, 556, 1718}, {453, edge, 1718, 1758},
};
// The title rows and the bottom border keep their size; the band 138–168 repeats.
const ImageHudSliced::Span rows[] = {{0, 138, 0, 138}, {138, 168, 138, 837}, {168, edge, 837, 918}};
}

ImageHudHelp::ImageHudHelp() {
    if (!load("Image Hud Help.png", shaderImageGeneric))
        return;
    std::vector<float> vertices;
    addCells(rows, 3, columns, 5, vertices);
    uploadCells(vertices);
    tileRow(rows[1]);
}
