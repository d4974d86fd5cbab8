#include "support/TestEnvironment.h"

#include <algorithm>

#include "platform/BuildConfig.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/PngBytes.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string makeTemporaryFolder(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    if (!mkdtemp(&pattern[0]))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}

void removeTree(const std::string& path) { nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const std::string& path) {
    std::istringstream text(readFile(path));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line))
        lines.push_back(line);
    return lines;
}

std::string newestLog(const TemporaryHome& home) { return home.userFolder() + "Logs/Log Newest.log"; }

bool logHas(const TemporaryHome& home, const std::string& line) {
    std::vector<std::string> lines = readLines(newestLog(home));
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int logCount(const TemporaryHome& home, const std::string& prefix) {
    std::vector<std::string> lines = readLines(newestLog(home));
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

TemporaryHome::TemporaryHome() : folder(makeTemporaryFolder("velmora-home-")) {
    const char* home = std::getenv("HOME");
    hadHome = home != nullptr;
    previousHome = home ? home : "";
    setenv("HOME", folder.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    closeLogForTesting();
    resetPathsForTesting();
}

TemporaryHome::~TemporaryHome() {
    closeLogForTesting();
    resetPathsForTesting();
    if (hadHome)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
    removeTree(folder);
}

TemporaryDataFolder::TemporaryDataFolder() : folder(makeTemporaryFolder("velmora-data-") + "/") {
    mkdir((folder + "Data").c_str(), 0755);
    mkdir((folder + "Data/Images").c_str(), 0755);
    setProgramFolderForTesting(folder);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    resetPathsForTesting();
    removeTree(folder);
}

void TemporaryDataFolder::writePng(const std::string& name, unsigned width, unsigned height, unsigned rgba) const {
    pngBytes::write(folder + "Data/Images/" + name, pngBytes::picture(width, height, rgba));
}

void TemporaryDataFolder::writeFile(const std::string& relativePath, const std::string& bytes) const {
    std::ofstream(folder + relativePath, std::ios::binary) << bytes;
}

std::string settingsHeader() { return std::string("Velmora Settings File  Version ") + buildConfig::version; }
std::string logHeader() { return std::string("Velmora Log File  Version ") + buildConfig::version; }

double buildSlowness() { return VELMORA_BUILD_SLOWNESS; }

std::chrono::steady_clock::time_point deadlineIn(double seconds) {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds * buildSlowness()));
}

std::set<std::string> folderEntries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}
