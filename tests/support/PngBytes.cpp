/*
 * Makes PNG files in memory with lodepng: picture() fills one colour and encodes it through
 * encoded(), claimingSize() patches the header of such a file, and blank() sets up its own encoder
 * state.
 */
#include "support/PngBytes.h"

#include "support/TestEnvironment.h"

#include <lodepng.h>

namespace pngBytes {
std::vector<unsigned char> picture(unsigned width, unsigned height, unsigned rgba) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red is the top byte: 0xff800040 gives ff, 80, 00, 40.
        pixels[i] = (rgba >> 24) & 0xff;
        pixels[i + 1] = (rgba >> 16) & 0xff;
        pixels[i + 2] = (rgba >> 8) & 0xff;
        pixels[i + 3] = rgba & 0xff;
    }
    return encoded(width, height, pixels);
}

std::vector<unsigned char> encoded(unsigned width, unsigned height, const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> png;
    lodepng::encode(png, rgba, width, height);
    return png;
}

std::vector<unsigned char> claimingSize(unsigned width, unsigned height) {
    std::vector<unsigned char> png = picture(1, 1);
    // The IHDR chunk follows the 8-byte signature: length, type, then width and height big-endian.
    const std::size_t ihdr = 8;
    // Most significant byte first: a width of 16384 (0x4000) is written as 00 00 40 00.
    for (int i = 0; i < 4; ++i) {
        png[ihdr + 8 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[ihdr + 12 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    // The checksum covers the patched bytes, so it is computed after them.
    lodepng_chunk_generate_crc(&png[ihdr]);
    return png;
}

std::vector<unsigned char> blank(unsigned width, unsigned height) {
    // Eight pixels a byte, rounded up: a width of 10 takes 2 bytes a row.
    std::vector<unsigned char> bits(static_cast<std::size_t>((width + 7) / 8) * height, 0);
    lodepng::State state;
    state.info_raw.colortype = LCT_GREY;
    state.info_raw.bitdepth = 1;
    state.info_png.color.colortype = LCT_GREY;
    state.info_png.color.bitdepth = 1;
    // Otherwise lodepng picks the file's colour type itself.
    state.encoder.auto_convert = 0;
    state.encoder.filter_strategy = LFS_ZERO;
    std::vector<unsigned char> png;
    lodepng::encode(png, bits, width, height, state);
    return png;
}

void write(const std::string& path, const std::vector<unsigned char>& bytes) {
    ::writeFile(path, std::string(bytes.begin(), bytes.end()));
}
}
