/*
 * Supplies the "/" separator and cuts a path after its last one.
 */
#include "platform/Paths.h"

const char* const pathSeparator = "/";

// The slash is kept, so "a/b.txt" gives "a/" and "b.txt" gives empty text.
std::string folderOfPath(const std::string& path) {
    std::size_t last = path.rfind('/');
    return last == std::string::npos ? "" : path.substr(0, last + 1);
}
