/*
 * Numbers the points of the 4 × 4 grid and builds the cells' triangles from those numbers.
 */
#include "render/NineCellMesh.h"

#include <initializer_list>

namespace nineCellMesh {
std::uint32_t pointIndex(int column, int row) {
    const int quad = (row >= 2 ? 2 : 0) + (column >= 2 ? 1 : 0);
    const bool rightSide = column % 2 == 1, bottomSide = row % 2 == 1;
    // Point (2, 1) is the bottom-left point of quad 1, so corner 2 gives index 1 * 4 + 2 = 6.
    const int corner = rightSide ? (bottomSide ? 1 : 0) : (bottomSide ? 2 : 3);
    return static_cast<std::uint32_t>(quad * 4 + corner);
}

void fillIndices(std::uint32_t (&indices)[indexCount]) {
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const std::uint32_t topRight = pointIndex(column + 1, row), bottomRight = pointIndex(column + 1, row + 1);
            const std::uint32_t bottomLeft = pointIndex(column, row + 1), topLeft = pointIndex(column, row);
            // Both triangles share the diagonal from bottom right to top left and wind the same
            // way.
            for (std::uint32_t index : {topRight, bottomRight, topLeft, bottomRight, bottomLeft, topLeft})
                indices[n++] = index;
        }
}
}
