#include "render/ImageHudTop.h"

#include "render/ShaderSource.h"

#include <vector>

namespace {
const float edge = ImageHudSliced::pictureEdge;

// The spans 20–40, 280–300 and 378–398 stretch. The piece 40–280 lies under the guide
// button, 300–378 (with the notch in the lower edge) between it and the difficulty label,
// and the ends 0–20 and 398–418 at the screen's edges.
const ImageHudSliced::Span columns[] = {
    {0, 20, 0, 20},       {20, 40, 20, 316},     {40, 280, 316, 556},     {280, 300, 556, 692},
    {300, 378, 692, 770}, {378, 398, 770, 1900}, {398, edge, 1900, 1920},
};
const ImageHudSliced::Span row[] = {{0, edge, 0, edge}};
}

ImageHudTop::ImageHudTop() {
    tiledBand = false;
    if (!load("Image Hud Top.png", shaderImageRect))
        return;
    std::vector<float> vertices;
    addCells(row, 1, columns, 7, vertices);
    uploadCells(vertices);
}
