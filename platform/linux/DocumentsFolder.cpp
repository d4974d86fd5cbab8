#include "platform/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string readWholeFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}

std::string documentsFolder() {
    std::string home = environmentText("HOME");
    std::string config = environmentText("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    if (!config.empty()) {
        std::string fromUserDirs = documentsFolderFromUserDirs(readWholeFile(config + "/user-dirs.dirs"), home);
        if (!fromUserDirs.empty())
            return fromUserDirs;
    }
    return home.empty() ? "" : home + "/Documents";
}
