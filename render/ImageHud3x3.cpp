/*
 * Builds a nine-cell panel as a grid of four by four points, each pairing a panel position with a
 * picture position. Neighbouring cells can share points because they meet at the same place in
 * both.
 */
#include "render/ImageHud3x3.h"

#include "render/NineCellMesh.h"
#include "render/ShaderSource.h"

#include <cstdint>

ImageHud3x3::ImageHud3x3(const std::string& picture, const HudFrameCuts& cuts, const HudFrameFit& fit) {
    if (!load(picture, shaderImageGeneric))
        return;
    const int left = cuts.left, middleWidth = cuts.middleWidth, right = cuts.right;
    const int top = cuts.top, middleHeight = cuts.middleHeight, bottom = cuts.bottom;
    const float sourceX[4] = {0.0f, float(left), float(left + middleWidth), float(left + middleWidth + right)};
    const float sourceY[4] = {0.0f, float(top), float(top + middleHeight), float(top + middleHeight + bottom)};
    // The difference may be negative: a value of 300 against a base of 400 narrows the middle
    // column by 100.
    const int extraWidth = fit.widthValue < 0 ? 0 : fit.widthValue - fit.widthBase;
    const int extraHeight = fit.heightValue < 0 ? 0 : fit.heightValue - fit.heightBase;
    const int shownLeft = fit.noLeftAndBottom ? 0 : left;
    const int shownBottom = fit.noLeftAndBottom ? 0 : bottom;
    // Without the left column the middle one starts at 0 and takes over its width, so the right
    // edge stays put. The generic cuts with no extra size stay 512 wide, the middle running from 0
    // to 367, while the height drops from 462 to 381.
    const float targetX[4] = {0.0f, float(shownLeft), float(left + middleWidth + extraWidth),
                              float(left + middleWidth + right + extraWidth)};
    const float targetY[4] = {0.0f, float(top), float(top + middleHeight + extraHeight),
                              float(top + middleHeight + shownBottom + extraHeight)};
    width = targetX[3];
    height = targetY[3];
    tileRow(Span{sourceY[1], sourceY[2], targetY[1], targetY[2]});

    float vertices[nineCellMesh::pointCount * 4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            vertexAt(targetX[column], targetY[row], sourceX[column], sourceY[row],
                     vertices + nineCellMesh::pointIndex(column, row) * 4);
    std::uint32_t indices[nineCellMesh::indexCount];
    nineCellMesh::fillIndices(indices);
    upload(vertices, nineCellMesh::pointCount * 4, indices, nineCellMesh::indexCount);
}
