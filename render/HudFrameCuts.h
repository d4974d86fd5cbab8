#pragma once

// How a framed panel picture is cut into nine cells, in the picture's pixels: the widths of
// its left column, its middle column (stretched) and its right column, the heights of its top
// row, its middle band (repeated) and its bottom row.
struct HudFrameCuts {
    int left = 0, middleWidth = 0, right = 0;
    int top = 0, middleHeight = 0, bottom = 0;
};

// How a panel fits its frame: its content size (a negative value keeps the picture's own
// size in that direction), measured against the content size the picture fits as drawn; and
// whether the frame's left column and bottom row are left off the screen (a panel against
// the screen's left and bottom edges).
struct HudFrameFit {
    int widthValue = -1, heightValue = -1;
    int widthBase = 0, heightBase = 0;
    bool noLeftAndBottom = false;
};

// The cuts of each frame picture of the game, the one table the panel classes read.
namespace hudFrameCuts {
extern const HudFrameCuts generic;             // "Image Hud Generic Blue.png"
extern const HudFrameCuts genericV2;           // "Image Hud Generic v2 Blue.png" and its red and green
extern const HudFrameCuts genericWithButtons;  // the short-button frame with page buttons
extern const HudFrameCuts loading;             // "Image Hud Loading.png"
}
