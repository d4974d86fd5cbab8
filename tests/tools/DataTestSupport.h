#pragma once

#include <string>
#include <vector>

// Helpers shared by the data tests: where the built data folder is, and
// pictures decoded the way the game decodes them (8-bit RGBA, rows top
// first).

std::string dataPath(const std::string& folder, const std::string& name);

struct DecodedPicture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;  // empty when decoding failed
    std::string error;
    const unsigned char* at(unsigned x, unsigned y) const { return &rgba[4 * (static_cast<size_t>(y) * width + x)]; }
};

DecodedPicture decodePicture(const std::string& name);
