#include "render/ImageHud3x3.h"

#include "render/ShaderSource.h"

#include <cstdint>

ImageHud3x3::ImageHud3x3(const std::string& picture, int left, int middleWidth, int right, int top, int middleHeight,
                         int bottom, int widthValue, int heightValue, int widthBase, int heightBase,
                         bool noLeftAndBottom) {
    if (!load(picture, shaderImageGeneric))
        return;
    const float sourceX[4] = {0.0f, float(left), float(left + middleWidth), float(left + middleWidth + right)};
    const float sourceY[4] = {0.0f, float(top), float(top + middleHeight), float(top + middleHeight + bottom)};
    const int extraWidth = widthValue < 0 ? 0 : widthValue - widthBase;
    const int extraHeight = heightValue < 0 ? 0 : heightValue - heightBase;
    const int shownLeft = noLeftAndBottom ? 0 : left;
    const int shownBottom = noLeftAndBottom ? 0 : bottom;
    const float targetX[4] = {0.0f, float(shownLeft), float(left + middleWidth + extraWidth),
                              float(left + middleWidth + right + extraWidth)};
    const float targetY[4] = {0.0f, float(top), float(top + middleHeight + extraHeight),
                              float(top + middleHeight + shownBottom + extraHeight)};
    width = targetX[3];
    height = targetY[3];
    tileRow(Span{sourceY[1], sourceY[2], targetY[1], targetY[2]});

    // The 4 × 4 grid points are stored as four corner quads (top-left, top-right,
    // bottom-left, bottom-right corner), each quad's points in the order top-right,
    // bottom-right, bottom-left, top-left; the edge and centre cells join the inner points
    // of neighbouring quads, so they take the picture between the corners.
    float vertices[64];
    auto pointIndex = [](int column, int row) {
        const int quad = (row >= 2 ? 2 : 0) + (column >= 2 ? 1 : 0);
        const bool rightSide = column % 2 == 1, bottomSide = row % 2 == 1;
        const int corner = rightSide ? (bottomSide ? 1 : 0) : (bottomSide ? 2 : 3);
        return static_cast<std::uint32_t>(quad * 4 + corner);
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            vertexAt(targetX[column], targetY[row], sourceX[column], sourceY[row],
                     vertices + pointIndex(column, row) * 4);
    std::uint32_t indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const std::uint32_t topRight = pointIndex(column + 1, row), bottomRight = pointIndex(column + 1, row + 1);
            const std::uint32_t bottomLeft = pointIndex(column, row + 1), topLeft = pointIndex(column, row);
            for (std::uint32_t index : {topRight, bottomRight, topLeft, bottomRight, bottomLeft, topLeft})
                indices[n++] = index;
        }
    upload(vertices, 64, indices, 54);
}
