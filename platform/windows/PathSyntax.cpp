#include "platform/Paths.h"

const char* const pathSeparator = "\\";

// Windows takes both separators; a path from the system has backslashes, one built by hand
// may have either.
std::string folderOfPath(const std::string& path) {
    std::size_t last = path.find_last_of("\\/");
    return last == std::string::npos ? "" : path.substr(0, last + 1);
}
