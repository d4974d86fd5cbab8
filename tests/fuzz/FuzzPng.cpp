// Feeds arbitrary bytes to the PNG decode-and-pad step that every picture goes through.
// Whatever it returns must be consistent: pixels only on success, and then a padded
// power-of-two picture within the limit that holds the whole image. The mutator mends the
// chunk checksums after each change, so that changed headers (sizes, colour types) reach
// the size checks and the decoder instead of failing on a checksum.
#include "render/PngLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <lodepng.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {
// Far below the game's own limit so that no input costs more than a few megabytes and
// libFuzzer's memory limit is never reached; the checks do not depend on the value.
const unsigned fuzzMaxSide = 1024;

void check(bool holds) {
    if (!holds)
        std::abort();
}

bool isPowerOfTwo(unsigned side) { return side != 0 && (side & (side - 1)) == 0; }

// Recomputes the checksum of every whole chunk after the 8-byte signature.
void mendChecksums(std::uint8_t* data, std::size_t size) {
    std::size_t at = 8;
    while (at + 12 <= size) {
        std::size_t length = lodepng_chunk_length(data + at);
        if (length > size - at - 12)
            break;
        lodepng_chunk_generate_crc(data + at);
        at += length + 12;
    }
}
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    mendChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both row orders are used, chosen by the input's length so the PNG bytes stay intact.
    bool flipRows = size % 2 == 1;
    PngImage image = decodePng(data, size, flipRows, fuzzMaxSide);
    if (image.failure != PngFailure::None) {
        check(image.pixels.empty());
        return 0;
    }
    check(image.width > 0 && image.height > 0);
    check(isPowerOfTwo(image.paddedWidth) && isPowerOfTwo(image.paddedHeight));
    check(image.paddedWidth >= image.width && image.paddedHeight >= image.height);
    check(image.paddedWidth <= fuzzMaxSide && image.paddedHeight <= fuzzMaxSide);
    check(image.pixels.size() == std::size_t(image.paddedWidth) * image.paddedHeight * 4);
    check(image.uScale > 0.0f && image.uScale <= 1.0f && image.vScale > 0.0f && image.vScale <= 1.0f);
    return 0;
}
