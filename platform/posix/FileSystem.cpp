#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace fileSystem {
bool makeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && isFolder(path));
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isMissing(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool renameOver(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool openInput(std::ifstream& stream, const std::string& path, std::ios::openmode mode) {
    stream.open(path, mode);
    return stream.is_open();
}

bool openOutput(std::ofstream& stream, const std::string& path, std::ios::openmode mode) {
    stream.open(path, mode);
    return stream.is_open();
}
}
