#include "platform/ExecutablePath.h"

#include <cerrno>
#include <unistd.h>

namespace {
const int insufficientBuffer = 122;
}

// readlink does not say whether it cut the path; a result that fills the whole buffer is
// reported as "insufficient buffer" so that the caller grows it and asks again.
std::size_t queryExecutablePath(char* buffer, std::size_t size, int& errorCode) {
    ssize_t length = readlink("/proc/self/exe", buffer, size);
    if (length <= 0) {
        errorCode = errno;
        return 0;
    }
    errorCode = static_cast<std::size_t>(length) == size ? insufficientBuffer : 0;
    return static_cast<std::size_t>(length);
}
