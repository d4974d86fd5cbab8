#include "platform/DataFiles.h"

#include <filesystem>
#include <system_error>

std::vector<DataFile> dataFiles(DataFolder folder) {
    std::vector<DataFile> files;
    std::error_code failure;
    std::filesystem::directory_iterator entries(dataPath(folder, ""), failure);
    for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
        std::error_code sizeFailure;
        if (!entries->is_regular_file(sizeFailure))
            continue;
        const std::uintmax_t size = entries->file_size(sizeFailure);
        files.push_back(DataFile{entries->path().filename().string(), sizeFailure ? 0 : size});
    }
    return files;
}
