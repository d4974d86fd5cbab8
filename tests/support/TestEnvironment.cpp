/*
 * Gives tests a throwaway home and a throwaway program folder, plus file helpers for filling and
 * inspecting them. Each fixture makes its folder on construction and points the game's paths at
 * it; its destructor resets those paths before deleting the tree. The environment and the paths
 * belong to the whole process, so fixtures with overlapping lifetimes affect each other. Log
 * checks read the newest log from disk again on every call.
 */
#include "support/TestEnvironment.h"

#include <algorithm>

#include "platform/BuildConfig.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/PngBytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// Paths are UTF-8 text in the game and its tests; the file system takes them in its own form.
fs::path native(const std::string& path) { return fs::u8path(path); }

#ifdef _WIN32
// Letters beyond ASCII in every temporary folder: the game's paths must reach Windows intact.
const char* const temporaryNameMark = "Zo\xc3\xab-";
#else
const char* const temporaryNameMark = "";
#endif

// create_directory returns false when the name already exists, so the folder returned is one this
// call made, never a leftover from another run. A taken name or an error leads to a new random
// number, and after 100 failures it throws.
std::string makeTemporaryFolder(const std::string& prefix) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / native(prefix + temporaryNameMark + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error))
            return candidate.u8string();
    }
    throw std::runtime_error("no temporary folder could be made");
}

void setHome(const std::string& folder) {
#ifdef _WIN32
    // No variable moves the Windows documents folder: the paths are told where it is.
    setDocumentsFolderForTesting(folder.empty() ? "" : folder + pathSeparator + "Documents");
#else
    setenv("HOME", folder.c_str(), 1);
    // An inherited XDG_CONFIG_HOME would take precedence over HOME for programs that follow the
    // XDG convention.
    unsetenv("XDG_CONFIG_HOME");
#endif
}
}

void removeTree(const std::string& path) {
    std::error_code error;
    fs::remove_all(native(path), error);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    // symlink_status doesn't follow links, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(native(path), error));
}

std::string readFile(const std::string& path) {
    std::ifstream file(native(path), std::ios::binary);
    std::stringstream text;
    // A missing or empty file puts nothing into the stream, so callers get an empty string for
    // both.
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(native(path), std::ios::binary) << bytes;
}

void makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directory(native(path), error);
}

std::vector<std::string> readLines(const std::string& path) {
    std::istringstream text(readFile(path));
    std::vector<std::string> lines;
    std::string line;
    // A closing line end adds no empty last line: "a\r\nb\n" gives "a" and "b".
    while (std::getline(text, line)) {
        // Text files written by the Windows edition end their lines with "\r\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string newestLog(const TemporaryHome& home) { return home.userFolder() + "Logs/Log Newest.log"; }

bool logHas(const TemporaryHome& home, const std::string& line) {
    std::vector<std::string> lines = readLines(newestLog(home));
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int logCount(const TemporaryHome& home, const std::string& prefix) {
    std::vector<std::string> lines = readLines(newestLog(home));
    // rfind with position 0 can match only at the start of the line, so a prefix found further in
    // is not counted.
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

TemporaryHome::TemporaryHome() : folder(makeTemporaryFolder("velmora-home-")) {
    // The old value is copied before setHome overwrites it, since the pointer from getenv may not
    // outlive the change.
    const char* home = std::getenv("HOME");
    hadHome = home != nullptr;
    previousHome = home ? home : "";
    setHome(folder);
    closeLogForTesting();
    resetPathsForTesting();
}

TemporaryHome::~TemporaryHome() {
    // The log is closed before the tree goes, because Windows refuses to delete an open file.
    closeLogForTesting();
    resetPathsForTesting();
#ifdef _WIN32
    setHome("");
#else
    // hadHome tells an unset HOME from an empty one, which previousHome alone could not.
    if (hadHome)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
#endif
    removeTree(folder);
}

std::string TemporaryHome::userFolder() const {
    return folder + pathSeparator + "Documents" + pathSeparator + "Velmora" + pathSeparator;
}

TemporaryDataFolder::TemporaryDataFolder() : folder(makeTemporaryFolder("velmora-data-") + pathSeparator) {
    // makeFolder creates a single level, so Data must come before Images.
    makeFolder(folder + "Data");
    makeFolder(folder + "Data" + pathSeparator + "Images");
    setProgramFolderForTesting(folder);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    resetPathsForTesting();
    removeTree(folder);
}

void TemporaryDataFolder::writePng(const std::string& name, unsigned width, unsigned height, unsigned rgba) const {
    pngBytes::write(folder + "Data/Images/" + name, pngBytes::picture(width, height, rgba));
}

// The leading :: reaches the free function; without it the member would call itself.
void TemporaryDataFolder::writeFile(const std::string& relativePath, const std::string& bytes) const {
    ::writeFile(folder + relativePath, bytes);
}

std::string settingsHeader() { return std::string("Velmora Settings File  Version ") + buildConfig::version; }
std::string logHeader() { return std::string("Velmora Log File  Version ") + buildConfig::version; }

double buildSlowness() { return VELMORA_BUILD_SLOWNESS; }

std::chrono::steady_clock::time_point deadlineIn(double seconds) {
    // The cast is needed because fractional seconds don't convert implicitly to the clock's ticks.
    // With a slowness of 3, 2 seconds become 6.
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds * buildSlowness()));
}

std::set<std::string> folderEntries(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    // With the error code, a folder that can't be opened yields an empty set instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder), error))
        names.insert(entry.path().filename().u8string());
    return names;
}
