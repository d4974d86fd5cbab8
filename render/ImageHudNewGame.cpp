#include "render/ImageHudNewGame.h"

#include "render/ShaderSource.h"

#include <vector>

namespace {
const float edge = ImageHudSliced::pictureEdge;

const ImageHudSliced::Span titleRow[] = {{0, 131, 0, 131}};
// The band 131–293 repeats down the middle; the bottom border keeps its size.
const ImageHudSliced::Span lowerRows[] = {{131, 293, 131, 551}, {293, edge, 551, 638}};

// The title row: the left border and the title piece at their size, the plain strip
// 315–335 stretched across, the right end (335 to the picture's edge) at its size.
const ImageHudSliced::Span titleColumns[] = {
    {0, 39, 0, 39},
    {39, 315, 39, 315},
    {315, 335, 315, 978},
    {335, edge, 978, 1054},
};
// The picture holds one button bay, the piece 39–315 of its lower rows. The scene puts
// "Back" at x 55 and "Play" at x 698, so the lower rows show that bay twice, at 39 and at
// 682: each button then sits 16 pixels inside its own bay. The plain strip 315–335 fills
// the gap between the bays and the 20 columns after the second one, and the right end
// closes the frame at 978–1054 as in the title row, so the border runs on unbroken.
const ImageHudSliced::Span lowerColumns[] = {
    // clang-format off
    {0, 39, 0, 39},        {39, 315, 39, 315},     {315, 335, 315, 682},
    {39, 315, 682, 958},   {315, 335, 958, 978},   {335, edge, 978, 1054},
    // clang-format on
};
}

ImageHudNewGame::ImageHudNewGame() {
    if (!load("Image Hud New Game Blue.png", shaderImageGeneric))
        return;
    std::vector<float> vertices;
    addCells(titleRow, 1, titleColumns, 4, vertices);
    addCells(lowerRows, 2, lowerColumns, 6, vertices);
    uploadCells(vertices);
    tileRow(lowerRows[0]);
}
