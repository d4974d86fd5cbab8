#include "platform/ExecutablePath.h"

#include <cstring>

namespace {
// Where the program stands in the page's file system: the data package is preloaded beside it,
// in /Data.
const char* const programPath = "/velmora";
const int insufficientBuffer = 122;
}

std::size_t queryExecutablePath(char* buffer, std::size_t size, int& errorCode) {
    std::size_t length = std::strlen(programPath);
    std::size_t copied = length < size ? length : size;
    std::memcpy(buffer, programPath, copied);
    errorCode = copied == size ? insufficientBuffer : 0;
    return copied;
}
