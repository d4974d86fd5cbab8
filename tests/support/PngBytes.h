#pragma once
#include <string>
#include <vector>

// PNG files made in memory for the loader's tests.
namespace pngBytes {
// An RGBA picture of that size, every pixel one colour.
std::vector<unsigned char> picture(unsigned width, unsigned height, unsigned rgba = 0xffffffffu);
// An RGBA picture of the given pixels, 4 bytes each, top row first.
std::vector<unsigned char> encoded(unsigned width, unsigned height, const std::vector<unsigned char>& rgba);
// A valid 1 × 1 picture whose header then claims another size (with a correct checksum), as
// a garbled or hostile file may: only its header says it is huge.
std::vector<unsigned char> claimingSize(unsigned width, unsigned height);
// A valid all-black picture of that size in 1-bit grey: about 32 KB even at 16384 × 16384,
// so a file of ordinary size decodes to gigabytes.
std::vector<unsigned char> blank(unsigned width, unsigned height);
// Writes bytes to a file.
void write(const std::string& path, const std::vector<unsigned char>& bytes);
}
