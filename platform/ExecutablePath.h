#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Reads the running executable's full path into a growing buffer, the way the operating
// system hands it out: a call that fills the whole buffer may have been cut, so the buffer
// is doubled and the call repeated.
struct ExecutablePathResult {
    std::string path;     // the full path, empty on failure
    std::string message;  // the log text describing the outcome
};

// queryInto(buffer, size) returns the number of bytes written (0 on failure) and sets
// errorCode to the system's error code (122 when the buffer was too small).
using ExecutablePathQuery = std::function<std::size_t(char* buffer, std::size_t size, int& errorCode)>;

ExecutablePathResult readExecutablePath(const ExecutablePathQuery& queryInto);
// The running system's own query for the executable's path.
std::size_t queryExecutablePath(char* buffer, std::size_t size, int& errorCode);
