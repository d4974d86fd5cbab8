#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cstdlib>

namespace {
// The user-dirs file is a few lines; anything far larger is not one.
const std::size_t userDirsCap = 64 * 1024;

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The text of the user-dirs file; empty when it is missing, not a regular file or too large.
// Read before the log is open, so nothing is logged.
std::string readUserDirs(const std::string& path) {
    std::string text;
    fileSystem::readFile(path, userDirsCap, text);
    return text;
}
}

std::string documentsFolder() {
    std::string home = environmentText("HOME");
    std::string config = environmentText("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    if (!config.empty()) {
        std::string fromUserDirs = documentsFolderFromUserDirs(readUserDirs(config + "/user-dirs.dirs"), home);
        if (!fromUserDirs.empty())
            return fromUserDirs;
    }
    return home.empty() ? "" : home + "/Documents";
}
