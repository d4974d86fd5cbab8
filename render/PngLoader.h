#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Why a picture gave no pixels; loadPng turns it into the log line that names the file.
enum class PngFailure { None, Decode, ZeroSize, TooLarge, OutOfMemory, NotRegularFile, FileTooLarge };

// A PNG picture decoded to 8-bit RGBA and padded to power-of-two sides, as the textures and
// the window's icon and cursors need it.
struct PngImage {
    std::vector<std::uint8_t> pixels;    // paddedWidth × paddedHeight × 4 bytes; empty on failure
    unsigned width = 0, height = 0;      // the picture's own size
    float uScale = 1.0f, vScale = 1.0f;  // part of the padded texture that the picture fills
    unsigned paddedWidth = 0, paddedHeight = 0;
    PngFailure failure = PngFailure::None;
    unsigned decodeError = 0;  // LodePNG's error code when failure is Decode
};

// The largest padded side of a picture when no GL context states its own limit (the window
// icon and cursors): the texture side that OpenGL 3.3 drivers commonly allow. It also bounds
// what a picture can cost before it is decoded: 16384 × 16384 RGBA is 1 GiB.
const unsigned pngDefaultMaxSide = 16384;

// The most pixels a picture may have, whatever the GL limit: 8192 × 8192, far above the
// largest of the game's own pictures. Larger ones are refused before they are decoded, as a
// 32 KB file can claim 16384 × 16384 pixels and cost 2 GB once decoded and padded.
const std::uint64_t pngPixelBudget = std::uint64_t(1) << 26;

// Loads "Data/Images/" + name below the program folder: reads the file (readPngFile) and
// decodes it (decodePng). Failures are logged with the file's name and give empty pixels.
PngImage loadPng(const std::string& name, bool flipRows, unsigned maxSide = pngDefaultMaxSide);

// The bytes of the picture file at path: at most the images folder's cap, and only a regular
// file; else the failure, as loadPng logs it. Logs nothing; safe on any thread.
struct PngFile {
    std::string bytes;
    PngFailure failure = PngFailure::None;
    unsigned decodeError = 0;
};
PngFile readPngFile(const std::string& path);

// Reads the picture file at path (readPngFile) and decodes it (decodePng) as loadPng does,
// without logging: the outcome, failure and all, for logPngFailure. Safe on any thread.
PngImage readAndDecodePng(const std::string& path, bool flipRows, unsigned maxSide);

// Writes the log line of a picture's failure; nothing for a picture that loaded.
void logPngFailure(const std::string& name, const PngImage& image);

// Decodes a PNG held in memory to padded RGBA (see padToPowerOfTwo). The size in the header
// is checked before anything is decoded: a picture whose padded width or height exceeds
// maxSide, or whose pixels exceed pngPixelBudget, is refused, as is one that memory cannot
// hold. Logs nothing and needs no GL.
PngImage decodePng(const unsigned char* bytes, std::size_t size, bool flipRows, unsigned maxSide);

// Pads decoded RGBA pixels (width × height × 4 bytes) to power-of-two sides, optionally
// flipping the rows first; the added area is transparent black above and right of the
// picture. A buffer shorter than the size says, or a padded size that cannot be held, gives
// empty pixels.
PngImage padToPowerOfTwo(const std::vector<std::uint8_t>& rgba, unsigned width, unsigned height, bool flipRows);

// The smallest power of two that is at least side (1 for 0 or 1).
std::uint64_t nextPowerOfTwo(std::uint64_t side);
