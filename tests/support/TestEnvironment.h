#pragma once
#include <chrono>
#include <set>
#include <string>
#include <vector>

// A temporary HOME for one test: the game's per-user folder and log live below it, and it is
// removed with everything in it afterwards. The previous HOME comes back too.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    const std::string& path() const { return folder; }
    // The per-user folder of the game below this HOME, ending in the native separator.
    std::string userFolder() const;

private:
    std::string folder;
    std::string previousHome;
    bool hadHome = false;
};

// A temporary program folder with a Data/Images folder, for pictures made by a test.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    const std::string& path() const { return folder; }
    // Writes an RGBA PNG of that size, every pixel the given colour, into Data/Images.
    void writePng(const std::string& name, unsigned width, unsigned height, unsigned rgba = 0xffffffffu) const;
    void writeFile(const std::string& relativePath, const std::string& bytes) const;

private:
    std::string folder;
};

// The first line of the settings file and of the log as this build writes them, without its
// line end: "Velmora Settings File  Version 1.0.1".
std::string settingsHeader();
std::string logHeader();

// How many times longer than a release build this build may take for the same work: the
// sanitizers make the game several times slower. Every wait on the game scales its deadline.
double buildSlowness();
// The moment `seconds` from now, scaled by the build's slowness.
std::chrono::steady_clock::time_point deadlineIn(double seconds);

// Files by UTF-8 paths, on every target.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
void makeFolder(const std::string& path);
std::vector<std::string> readLines(const std::string& path);
void removeTree(const std::string& path);
bool fileExists(const std::string& path);
// The names in a folder, without "." and "..".
std::set<std::string> folderEntries(const std::string& folder);
// The log of the current run below a HOME.
std::string newestLog(const TemporaryHome& home);
// Whether that log has the line, and how many of its lines start with prefix.
bool logHas(const TemporaryHome& home, const std::string& line);
int logCount(const TemporaryHome& home, const std::string& prefix);
