#include "render/ImageHudWith2ButtonsAndText.h"

#include "render/ImageHudWith2ButtonsOnly.h"
#include "render/ShaderSource.h"

#include <vector>

namespace {
// The title rows keep their size, the band 126–132 repeats under them to hold the text,
// and the rows from 132 down, which frame the buttons, keep their size.
const ImageHudSliced::Span rows[] = {
    {0, 126, 0, 126},
    {126, 132, 126, 234},
    {132, ImageHudSliced::pictureEdge, 234, 330},
};
// The buttons stand as on the frame without text (a short second button at x 370).
const float plainEnd = 596;
}

ImageHudWith2ButtonsAndText::ImageHudWith2ButtonsAndText() {
    if (!load("Image Hud With 2 Buttons and Text.png", shaderImageGeneric))
        return;
    Span columns[6];
    ImageHudWith2ButtonsOnly::buttonColumns(static_cast<float>(sourceWidth), plainEnd, columns);
    std::vector<float> vertices;
    addCells(rows, 3, columns, 6, vertices);
    uploadCells(vertices);
    tileRow(rows[1]);
}
