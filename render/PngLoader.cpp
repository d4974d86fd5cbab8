/*
 * Turns PNG files or bytes into padded RGBA pictures and hands failures back as values in the
 * result. loadPng goes through readAndDecodePng, which reads the file with readPngFile and passes
 * its bytes to decodePng; that checks the header, decodes and ends in padToPowerOfTwo. Only
 * loadPng and logPngFailure write to the log, so the steps between can run without it.
 */
#include "render/PngLoader.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <cstring>
#include <fstream>
#include <lodepng.h>
#include <new>
#include <stdexcept>

std::uint64_t nextPowerOfTwo(std::uint64_t side) {
    const std::uint64_t largest = std::uint64_t(1) << 63;
    std::uint64_t power = 1;
    // Doubles until side is reached: 5 gives 1, 2, 4, 8. The stop at 2^63 matters for larger
    // sides, since one more shift would make power 0 and the loop would never end.
    while (power < side && power < largest)
        power <<= 1;
    return power;
}

namespace {
// LodePNG's own code for a file it could not open, so that a missing picture is logged in
// LodePNG's words ("failed to open file for reading").
const unsigned lodepngCannotOpenFile = 78;

PngImage failed(PngFailure failure, unsigned decodeError = 0) {
    PngImage image;
    image.failure = failure;
    image.decodeError = decodeError;
    return image;
}

// Whether a padded picture of these sides can be held: each side at most 2^31, so that it
// fits the size fields and GL's sizes, and the byte count within memory's size type.
bool paddedSizeFits(std::uint64_t paddedWidth, std::uint64_t paddedHeight) {
    const std::uint64_t sideLimit = std::uint64_t(1) << 31;
    if (paddedWidth > sideLimit || paddedHeight > sideLimit)
        return false;
    // With both sides at most 2^31 the product is at most 2^62 and cannot overflow. Dividing the
    // limit by 4 avoids multiplying the product by the bytes per pixel.
    return paddedWidth * paddedHeight <= static_cast<std::uint64_t>(SIZE_MAX) / 4;
}

PngImage decodeWithinLimit(const unsigned char* bytes, std::size_t size, bool flipRows, unsigned maxSide) {
    unsigned width = 0, height = 0;
    LodePNGState state;
    lodepng_state_init(&state);
    // Reads only the header, so the checks below come before the memory for the pixels is spent.
    unsigned error = lodepng_inspect(&width, &height, &state, bytes, size);
    // Cleaned up before the error is looked at, so that every return below leaves nothing
    // allocated.
    lodepng_state_cleanup(&state);
    if (error)
        return failed(PngFailure::Decode, error);
    if (width == 0 || height == 0)
        return failed(PngFailure::ZeroSize);
    // The padded side counts, not the picture's own: 1025 pixels pad to 2048 and are refused at a
    // maxSide of 1024.
    if (nextPowerOfTwo(width) > maxSide || nextPowerOfTwo(height) > maxSide ||
        std::uint64_t(width) * height > pngPixelBudget)
        return failed(PngFailure::TooLarge);
    std::vector<unsigned char> rgba;
    error = lodepng::decode(rgba, width, height, bytes, size, LCT_RGBA, 8);
    if (error)
        return failed(PngFailure::Decode, error);
    return padToPowerOfTwo(rgba, width, height, flipRows);
}

// The words after "error = " in a failure's log line.
const char* failureText(const PngImage& image) {
    switch (image.failure) {
    case PngFailure::Decode: return lodepng_error_text(image.decodeError);
    case PngFailure::TooLarge: return "picture too large";
    case PngFailure::OutOfMemory: return "out of memory";
    case PngFailure::NotRegularFile: return "not a regular file";
    case PngFailure::FileTooLarge: return "file too large";
    // ZeroSize has a log sentence of its own in logPngFailure, and None is not logged.
    case PngFailure::None:
    case PngFailure::ZeroSize: break;
    }
    return "";
}
}

void logPngFailure(const std::string& name, const PngImage& image) {
    if (image.failure == PngFailure::ZeroSize)
        logLine("ERROR: LodePNG error one or more dimensions of the image are 0 filename = ", quoted(name));
    else if (image.failure != PngFailure::None)
        logLine("ERROR: LodePNG error filename = ", quoted(name), " error = ", failureText(image));
}

PngImage padToPowerOfTwo(const std::vector<std::uint8_t>& rgba, unsigned width, unsigned height, bool flipRows) {
    const std::uint64_t paddedWidth = nextPowerOfTwo(width), paddedHeight = nextPowerOfTwo(height);
    if (!paddedSizeFits(paddedWidth, paddedHeight))
        return failed(PngFailure::TooLarge);
    // Must come before the division by width below.
    if (width == 0 || height == 0)
        return failed(PngFailure::ZeroSize);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Divides rather than computing width × height × 4, which could overflow. For 3 × 2 pixels, 23
    // bytes give 23 / 4 / 3 = 1 row, fewer than 2, and are refused; surplus bytes are ignored.
    if (rgba.size() / 4 / width < height)
        return failed(PngFailure::Decode);
    PngImage image;
    image.width = width;
    image.height = height;
    image.paddedWidth = static_cast<unsigned>(paddedWidth);
    image.paddedHeight = static_cast<unsigned>(paddedHeight);
    image.uScale = static_cast<float>(width) / static_cast<float>(paddedWidth);
    image.vScale = static_cast<float>(height) / static_cast<float>(paddedHeight);
    // The zero fill is what makes the padding transparent black, as the loop writes only the
    // picture's own rows and columns.
    image.pixels.assign(static_cast<std::size_t>(paddedWidth * paddedHeight * 4), 0);
    const std::size_t paddedRowBytes = static_cast<std::size_t>(paddedWidth) * 4;
    for (unsigned y = 0; y < height; ++y) {
        // Flips within height, not paddedHeight, so the picture stays in the first rows: of 3
        // rows, row 0 goes to 2 and row 2 to 0.
        std::size_t targetRow = flipRows ? height - 1 - y : y;
        std::memcpy(&image.pixels[targetRow * paddedRowBytes], &rgba[y * rowBytes], rowBytes);
    }
    return image;
}

PngImage decodePng(const unsigned char* bytes, std::size_t size, bool flipRows, unsigned maxSide) {
    try {
        return decodeWithinLimit(bytes, size, flipRows, maxSide);
    } catch (const std::bad_alloc&) {
        return failed(PngFailure::OutOfMemory);
    } catch (const std::length_error&) {
        return failed(PngFailure::OutOfMemory);
    }
}

PngFile readPngFile(const std::string& path) {
    PngFile file;
    switch (fileSystem::readFile(path, dataFileCap(DataFolder::Images), file.bytes)) {
    case fileSystem::ReadStatus::Read: break;
    case fileSystem::ReadStatus::NotRegularFile: file.failure = PngFailure::NotRegularFile; break;
    case fileSystem::ReadStatus::TooLarge: file.failure = PngFailure::FileTooLarge; break;
    case fileSystem::ReadStatus::Missing:
    case fileSystem::ReadStatus::Failed:
        file.failure = PngFailure::Decode;
        file.decodeError = lodepngCannotOpenFile;
        break;
    }
    return file;
}

PngImage readAndDecodePng(const std::string& path, bool flipRows, unsigned maxSide) {
    try {
        // The file stays alive until decodePng returns, which gets only a pointer into its bytes.
        // The surrounding try is for the reading, as decodePng catches its own memory failures.
        PngFile file = readPngFile(path);
        if (file.failure != PngFailure::None)
            return failed(file.failure, file.decodeError);
        return decodePng(reinterpret_cast<const unsigned char*>(file.bytes.data()), file.bytes.size(), flipRows,
                         maxSide);
    } catch (const std::bad_alloc&) {
        return failed(PngFailure::OutOfMemory);
    } catch (const std::length_error&) {
        return failed(PngFailure::OutOfMemory);
    }
}

PngImage loadPng(const std::string& name, bool flipRows, unsigned maxSide) {
    if (name.empty()) {
        logLine("ERROR: Tried to load a texure with no filename");
        // Here failure stays None, so only the empty pixels show that nothing was loaded.
        return PngImage();
    }
    PngImage image = readAndDecodePng(dataPath(DataFolder::Images, name), flipRows, maxSide);
    logPngFailure(name, image);
    return image;
}
