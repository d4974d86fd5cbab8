#include "render/ImageHudWith2ButtonsOnly.h"

#include "render/ShaderSource.h"

#include <vector>

namespace {
// Where the plain strip under the second button's caption ends. The scenes put the second
// button at x 370; the frame's right end (130 columns) then closes 55 pixels beyond it, the
// same margin as left of the first button at x 55: 370 + 301 + 55 = 596 + 130 for a short
// button, 370 + 466 + 55 = 761 + 130 for a long one.
const float plainEndShort = 596;
const float plainEndLong = 761;
const float rightEndWidth = 130;
}

void ImageHudWith2ButtonsOnly::buttonColumns(float pictureWidth, float plainEnd, Span columns[6]) {
    // 0–165: the left end with the first button's symbol box, at its size. 165–175: a plain
    // strip stretched under the first button's caption. 175–374: the first button's right
    // end and the notch between the two buttons, at its size over 281–480. Then a plain strip
    // stretched under the second button's caption, and the right end at its size.
    const float rightEnd = pictureWidth - rightEndWidth;
    const Span cuts[6] = {
        {0, 165, 0, 165},
        {165, 175, 165, 281},
        {175, 232, 281, 338},
        {232, 374, 338, 480},
        {374, rightEnd, 480, plainEnd},
        {rightEnd, pictureWidth, plainEnd, plainEnd + rightEndWidth},
    };
    for (int i = 0; i < 6; ++i)
        columns[i] = cuts[i];
}

ImageHudWith2ButtonsOnly::ImageHudWith2ButtonsOnly(bool wide) {
    tiledBand = false;
    if (!load("Image Hud With 2 Buttons Only.png", shaderImageRect))
        return;
    Span columns[6];
    buttonColumns(static_cast<float>(sourceWidth), wide ? plainEndLong : plainEndShort, columns);
    const Span row[] = {{0, pictureEdge, 0, 228}};
    std::vector<float> vertices;
    addCells(row, 1, columns, 6, vertices);
    uploadCells(vertices);
}
