#pragma once
#include <cstdint>

// The mesh of a picture cut into nine cells by a 4 × 4 grid of points, as the panels and the
// selection rectangle use it. The 16 points are stored as four corner quads (top-left,
// top-right, bottom-left, bottom-right corner), each quad's points in the order top-right,
// bottom-right, bottom-left, top-left; the edge and centre cells join the inner points of
// neighbouring quads, so they take the picture between the corners.
namespace nineCellMesh {
constexpr int pointCount = 16;
constexpr int indexCount = 54;

// Where grid point (column, row), row 0 at the top, is stored.
std::uint32_t pointIndex(int column, int row);
// The two triangles of each of the nine cells.
void fillIndices(std::uint32_t (&indices)[indexCount]);
}
