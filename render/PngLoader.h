#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A PNG picture decoded to 8-bit RGBA and padded to power-of-two sides, as the textures and
// the window's icon and cursors need it.
struct PngImage {
    std::vector<std::uint8_t> pixels;  // paddedWidth × paddedHeight × 4 bytes; empty on failure
    unsigned width = 0, height = 0;    // the picture's own size
    float uScale = 1.0f, vScale = 1.0f;  // part of the padded texture that the picture fills
    unsigned paddedWidth = 0, paddedHeight = 0;
};

// Loads "Data/Images/" + name below the program folder. With flipRows the bottom row of the
// picture comes first, as OpenGL takes t = 0. Failures are logged and give empty pixels.
PngImage loadPng(const std::string& name, bool flipRows);

// Pads decoded RGBA pixels (width × height × 4) to power-of-two sides, optionally flipping
// the rows first; the added area is transparent black above and right of the picture.
PngImage padToPowerOfTwo(const std::vector<std::uint8_t>& rgba, unsigned width, unsigned height, bool flipRows);

// The smallest power of two that is at least side (1 for 0 or 1).
unsigned nextPowerOfTwo(unsigned side);
