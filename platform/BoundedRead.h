#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/FileSystem.h"

// The read loop the targets' readFile share, over the system's own read call: readSome(buffer,
// size) returns the bytes it read, 0 at the end, or -1 on a failure. The file's size is only a
// hint, since a file may grow or shrink while it is read: the read goes on to the end, but
// never past cap (one byte beyond it tells "too large").
namespace fileSystem {
ReadStatus readBounded(const std::function<long long(char* buffer, std::size_t size)>& readSome, std::size_t sizeHint,
                       std::size_t cap, std::string& bytes);
}
