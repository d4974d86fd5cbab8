#include "platform/DataFiles.h"

#include <filesystem>
#include <system_error>

// The game's paths are UTF-8 on every target; the conversions say so, as on Windows a plain
// path string is in the system's code page (and one a name cannot be put in throws).
std::vector<DataFile> dataFiles(DataFolder folder) {
    std::vector<DataFile> files;
    std::error_code failure;
    std::filesystem::directory_iterator entries(std::filesystem::u8path(dataPath(folder, "")), failure);
    for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
        std::error_code sizeFailure;
        if (!entries->is_regular_file(sizeFailure))
            continue;
        const std::uintmax_t size = entries->file_size(sizeFailure);
        files.push_back(DataFile{entries->path().filename().u8string(), sizeFailure ? 0 : size});
    }
    return files;
}
