/*
 * Takes the system's release from uname and the processor and memory figures from the text of
 * /proc files. For memory, the text goes through meminfoBytes() to memoryLineFromBytes(); a
 * missing figure comes back as empty text, which memoryLine() turns into its error line.
 */
#include "platform/SystemReport.h"

#include <fstream>
#include <sstream>
#include <sys/utsname.h>

namespace {
// Copies the stream to its end rather than asking for a size, as files in /proc report a size of
// 0. A file that cannot be opened gives empty text.
std::string readText(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The value of a "Key:  value kB" line of /proc/meminfo, in bytes; -1 when missing.
long long meminfoBytes(const std::string& text, const std::string& key) {
    std::size_t at = text.find(key + ":");
    if (at == std::string::npos)
        return -1;
    // Extraction skips the spaces and stops before the unit: "MemTotal:  2048 kB" gives 2048,
    // returned as 2097152 bytes.
    std::istringstream value(text.substr(at + key.size() + 1));
    long long kilobytes = -1;
    value >> kilobytes;
    // The stream is tested, not the number, because a failed extraction overwrites the -1 with 0.
    return value ? kilobytes * 1024 : -1;
}
}

std::string operatingSystemLine() {
    struct utsname system;
    if (uname(&system) != 0)
        return "ERROR: OS information couldn't be determined.";
    return std::string("OS: Linux ") + system.release;
}

std::string processorNameFromSystem() {
    std::istringstream lines(readText("/proc/cpuinfo"));
    std::string line;
    while (std::getline(lines, line)) {
        // The file repeats this entry for each logical processor; the first one is enough.
        if (line.compare(0, 10, "model name") != 0)
            continue;
        std::size_t colon = line.find(':');
        return colon == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", colon + 1));
    }
    return "";
}

std::string memoryLineFromMeminfo(const std::string& meminfoText) {
    long long total = meminfoBytes(meminfoText, "MemTotal");
    long long available = meminfoBytes(meminfoText, "MemAvailable");
    // Older kernels have no MemAvailable entry, so MemFree stands in for it.
    if (available < 0)
        available = meminfoBytes(meminfoText, "MemFree");
    if (total < 0 || available < 0)
        return "";
    return memoryLineFromBytes(total, available);
}

std::string memoryLine() {
    try {
        std::string line = memoryLineFromMeminfo(readText("/proc/meminfo"));
        return line.empty() ? "ERROR: Memory information couldn't be determined." : line;
    } catch (...) {
        return "ERROR: Memory information couldn't be determined.";
    }
}
