/*
 * Packs records end to end in one byte vector, each a header and then its payload, and finds the
 * next record by the size stored in the header.
 */
#include "app/desktop/GlCommandQueue.h"

#include <algorithm>
#include <new>

namespace {
// With a step of 16, 20 becomes 35 / 16 * 16 = 32, and 16 stays 16.
constexpr std::size_t roundedUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }
}

unsigned char* GlCommandQueue::append(Run run, std::size_t payloadSize) {
    const std::size_t headerSize = roundedUp(sizeof(Header), alignment);
    const std::size_t recordSize = headerSize + roundedUp(payloadSize, alignment);
    // Growing may move the storage, which ends the payload pointers of earlier appends.
    if (used + recordSize > bytes.size())
        bytes.resize(std::max({initialBytes, bytes.size() * 2, used + recordSize}));
    unsigned char* record = bytes.data() + used;
    new (record) Header{run, recordSize};
    used += recordSize;
    return record + headerSize;
}

void GlCommandQueue::runAll() {
    const std::size_t headerSize = roundedUp(sizeof(Header), alignment);
    for (std::size_t at = 0; at < used;) {
        const Header header = *std::launder(reinterpret_cast<Header*>(bytes.data() + at));
        header.run(bytes.data() + at + headerSize);
        at += header.size;
    }
    used = 0;
}
