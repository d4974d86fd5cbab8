#pragma once
#include <cstddef>
#include <vector>

// Recorded calls, run later in the order they came: each record is the function that runs it
// and the bytes it needs (its arguments, and a copy of any data they point to). The storage
// grows while a frame records more than ever before and is kept, so that a frame of the same
// size records without allocating.
class GlCommandQueue {
public:
    using Run = void (*)(unsigned char* payload);

    // Room for `payloadSize` bytes, aligned for any scalar, that `run` gets when the record
    // runs; the caller fills them before its next append.
    unsigned char* append(Run run, std::size_t payloadSize);
    // Runs every record in order and empties the queue.
    void runAll();
    bool empty() const { return used == 0; }

private:
    struct Header {
        Run run;
        std::size_t size;  // of the whole record, header included
    };
    static constexpr std::size_t alignment = alignof(std::max_align_t);
    static constexpr std::size_t initialBytes = 1 << 20;

    std::vector<unsigned char> bytes;
    std::size_t used = 0;
};
