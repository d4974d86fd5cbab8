/*
 * Reads to the end of a source of uncertain length, growing its buffer up to one byte past cap;
 * bytes is left empty unless the whole read succeeds.
 */
#include "platform/BoundedRead.h"

#include <algorithm>
#include <cstdint>

namespace fileSystem {
ReadStatus readBounded(const std::function<long long(char* buffer, std::size_t size)>& readSome, std::size_t sizeHint,
                       std::size_t cap, std::string& bytes) {
    bytes.clear();
    if (sizeHint > cap)
        return ReadStatus::TooLarge;
    // At SIZE_MAX the extra byte would wrap the limit to 0.
    const std::size_t limit = cap == SIZE_MAX ? cap : cap + 1;
    std::string read;
    try {
        read.resize(sizeHint + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == read.size()) {
                if (read.size() > cap)
                    return ReadStatus::TooLarge;
                // With cap 100 and a hint of 60 the buffer grows from 61 to 101 bytes; filling
                // that proves the file too large.
                read.resize(std::min(limit, read.size() * 2));
            }
            const long long got = readSome(&read[done], read.size() - done);
            if (got < 0)
                return ReadStatus::Failed;
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done > cap)
            return ReadStatus::TooLarge;
        read.resize(done);
    } catch (...) {
        return ReadStatus::Failed;
    }
    bytes.swap(read);
    return ReadStatus::Read;
}
}
