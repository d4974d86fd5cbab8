#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Paths.h"

// A file of a data folder: its name and its size in bytes.
struct DataFile {
    std::string name;
    std::uintmax_t size = 0;
};

// The regular files of one of the game's data folders, in no particular order; empty when the
// folder cannot be read.
std::vector<DataFile> dataFiles(DataFolder folder);
