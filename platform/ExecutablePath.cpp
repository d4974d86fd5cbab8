/*
 * Asks the given query for the program's path, doubling the buffer until it fits, and returns the
 * path with a line for the log, or an empty path with the error.
 */
#include "platform/ExecutablePath.h"

#include <vector>

namespace {
const std::size_t initialBufferSize = 512;
const int insufficientBuffer = 122;
const char* const fallbackLine = "\nERROR: Problem finding file path of program, trying to use relative path instead";
}

ExecutablePathResult readExecutablePath(const ExecutablePathQuery& queryInto) {
    std::vector<char> buffer(initialBufferSize);
    for (;;) {
        int errorCode = 0;
        std::size_t length = queryInto(buffer.data(), buffer.size(), errorCode);
        if (length == 0)
            return {"", "ERROR: Problem finding file path of program, returnValue = 0,  GetLastError() = " +
                            std::to_string(errorCode) + fallbackLine};
        // A length equal to the buffer size means the path was cut off, so 512 characters in the
        // first buffer lead to a retry with 1024.
        if (length < buffer.size())
            return {std::string(buffer.data(), length),
                    "Found file path of program.  Absolute path to folder is being used."};
        if (errorCode != insufficientBuffer && errorCode != 0)
            return {"", "ERROR: Problem finding file path of program, returnValue > size,  GetLastError() = " +
                            std::to_string(errorCode) + fallbackLine};
        buffer.resize(buffer.size() * 2);
    }
}
