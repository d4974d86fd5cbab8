#include "platform/SystemReport.h"

#include <cstdlib>
#include <emscripten.h>

// The browser's own description of itself and of the machine, as far as it tells: the user
// agent, the number of logical processors, and the device memory (Chromium only; rounded).
EM_JS(char*, browserDescription, (), { return stringToNewUTF8(navigator.userAgent || ""); });
EM_JS(int, logicalProcessors, (), { return navigator.hardwareConcurrency || 0; });
// Megabytes of device memory, or 0 where the browser does not say.
EM_JS(double, deviceMemoryMegabytes, (), { return (navigator.deviceMemory || 0) * 1024; });
// The bytes the game's own memory takes now.
EM_JS(double, heapBytes, (), { return HEAP8.length; });

namespace {
// Where the browser does not say, the most memory a 32-bit WebAssembly program can have.
const double addressableMegabytes = 4096;

std::string taken(char* text) {
    std::string result = text ? text : "";
    std::free(text);
    return result;
}
}

std::string operatingSystemLine() {
    std::string agent = taken(browserDescription());
    if (agent.empty())
        return "ERROR: OS information couldn't be determined.";
    return "OS: Web browser, " + agent;
}

std::string processorNameFromSystem() {
    return "WebAssembly, " + std::to_string(logicalProcessors()) + " logical processors";
}

// The total is the device memory (or the memory the game could address); the free figure is
// what the game's memory leaves of it.
std::string memoryLine() {
    double total = deviceMemoryMegabytes();
    if (total <= 0)
        total = addressableMegabytes;
    long long totalBytes = static_cast<long long>(total) << 20;
    long long freeBytes = totalBytes - static_cast<long long>(heapBytes());
    return memoryLineFromBytes(totalBytes, freeBytes > 0 ? freeBytes : 0);
}
