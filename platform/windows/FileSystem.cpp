#include "platform/FileSystem.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace fileSystem {
bool makeFolder(const std::string& path) {
    return CreateDirectoryW(wideText::fromUtf8(path).c_str(), nullptr) != 0 ||
           (GetLastError() == ERROR_ALREADY_EXISTS && isFolder(path));
}

bool isFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesW(wideText::fromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isMissing(const std::string& path) {
    if (GetFileAttributesW(wideText::fromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool removeFile(const std::string& path) { return DeleteFileW(wideText::fromUtf8(path).c_str()) != 0; }

// Write-through: the rename is on the disk when the call returns, as the settings save wants.
bool renameOver(const std::string& from, const std::string& to) {
    return MoveFileExW(wideText::fromUtf8(from).c_str(), wideText::fromUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool openInput(std::ifstream& stream, const std::string& path, std::ios::openmode mode) {
    stream.open(wideText::fromUtf8(path).c_str(), mode);
    return stream.is_open();
}

bool openOutput(std::ofstream& stream, const std::string& path, std::ios::openmode mode) {
    stream.open(wideText::fromUtf8(path).c_str(), mode);
    return stream.is_open();
}
}
