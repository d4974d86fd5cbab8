/*
 * Finds the executable's path by calling a query with ever larger buffers until the answer clearly
 * fits. The query is passed in as a function, so the growing logic does not depend on where the
 * path comes from.
 */
#include "platform/ExecutablePath.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace {
const std::size_t initialBufferSize = 512;
const int insufficientBuffer = 122;
const char* const fallbackLine = "\nERROR: Problem finding file path of program, trying to use relative path instead";
}

// Only a length strictly below the buffer size proves the path whole: 512 characters in the 512
// buffer lead to a second call with 1024.
ExecutablePathResult readExecutablePath(const ExecutablePathQuery& queryInto) {
    std::vector<char> buffer(initialBufferSize);
    for (;;) {
        int errorCode = 0;
        std::size_t length = queryInto(buffer.data(), buffer.size(), errorCode);
        if (length == 0)
            return {"", "ERROR: Problem finding file path of program, returnValue = 0,  GetLastError() = " +
                            std::to_string(errorCode) + fallbackLine};
        if (length < buffer.size())
            return {std::string(buffer.data(), length),
                    "Found file path of program.  Absolute path to folder is being used."};
        // A full buffer is retried only for the insufficient-buffer code or for no error; any
        // other code ends the search with an empty path.
        if (errorCode != insufficientBuffer && errorCode != 0)
            return {"", "ERROR: Problem finding file path of program, returnValue > size,  GetLastError() = " +
                            std::to_string(errorCode) + fallbackLine};
        buffer.resize(buffer.size() * 2);
    }
}

// readlink does not say whether it cut the path; a result that fills the whole buffer is
// reported as "insufficient buffer" so that the caller grows it and asks again.
std::size_t queryProcSelfExe(char* buffer, std::size_t size, int& errorCode) {
    ssize_t length = readlink("/proc/self/exe", buffer, size);
    if (length <= 0) {
        errorCode = errno;
        return 0;
    }
    errorCode = static_cast<std::size_t>(length) == size ? insufficientBuffer : 0;
    return static_cast<std::size_t>(length);
}
