#pragma once

// Where a rectangle sprite's geometry lies relative to its draw position.
enum class AnchorMode : int {
    TopLeft = 0,              // the draw position is the top-left corner
    Center = 1,               // centred on the draw position
    CenterRotatedOffset = 2,  // centred, rotated by the set-up angle, then moved by the offsets
    LeftCenter = 3,           // the draw position is the middle of the left edge
};
