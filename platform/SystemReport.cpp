/*
 * Builds the processor line, the Windows line and the memory line of the report from figures or
 * answers supplied by the processor or the caller. The processor's name comes from CPUID on x86
 * and from processorNameFromSystem() elsewhere. The Windows line depends only on the isAtLeast
 * callback.
 */
#include "platform/SystemReport.h"

#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {
// The brand string of the processor's extended CPUID leaves; empty where there is no CPUID.
std::string cpuidBrandString() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned int registers[4] = {0, 0, 0, 0};
    // This leaf returns the highest supported extended leaf in the first register; the brand text
    // needs the leaves up to 0x80000004.
    __cpuid(0x80000000u, registers[0], registers[1], registers[2], registers[3]);
    if (registers[0] < 0x80000004u)
        return "";
    // Three leaves of 16 bytes make 48, and the extra zero byte ends the text even when all 48 are
    // used.
    char brand[49] = {0};
    for (unsigned int leaf = 0; leaf < 3; ++leaf) {
        __cpuid(0x80000002u + leaf, registers[0], registers[1], registers[2], registers[3]);
        // The four registers hold the text in this order; leaf 1, for example, fills bytes 16 to
        // 31.
        std::memcpy(brand + leaf * 16, registers, 16);
    }
    return std::string(brand);
#else
    return processorNameFromSystem();
#endif
}
}

std::string windowsVersionLine(const std::function<bool(int major, int minor, int servicePack)>& isAtLeast) {
    struct WindowsVersion {
        int major, minor, servicePack;
        const char* line;
    };
    // The order matters because the first accepted entry wins: on 6.1 with service pack 1 the
    // three newer versions are refused and the SP1 entry is taken before plain 6.1, which would
    // match too.
    static const WindowsVersion versions[] = {
        {10, 0, 0, "OS: Windows 10 or Newer"},       {6, 3, 0, "OS: Windows 8.1 or Newer"},
        {6, 2, 0, "OS: Windows 8 or Newer"},         {6, 1, 1, "OS: Windows 7 SP1 or Newer"},
        {6, 1, 0, "OS: Windows 7 or Newer"},         {6, 0, 2, "OS: Windows Vista SP2 or Newer"},
        {6, 0, 1, "OS: Windows Vista SP1 or Newer"}, {6, 0, 0, "OS: Windows Vista or Newer"},
        {5, 1, 3, "OS: Windows XP SP3 or Newer"},    {5, 1, 2, "OS: Windows XP SP2 or Newer"},
        {5, 1, 1, "OS: Windows XP SP1 or Newer"},    {5, 1, 0, "OS: Windows XP or Newer"},
    };
    for (const WindowsVersion& version : versions)
        if (isAtLeast(version.major, version.minor, version.servicePack))
            return version.line;
    return "ERROR: OS information couldn't be determined.";
}

std::string processorLine() {
    try {
        return "Processor: " + cpuidBrandString();
    } catch (...) {
        return "ERROR: Processor information couldn't be determined.";
    }
}

std::string memoryLineFromBytes(long long total, long long available) {
    // Shifting by 20 divides by 1048576 and rounds down, so 1572864 bytes are written as 1 MB.
    return "Ram: " + std::to_string(total >> 20) + " MB Total, " + std::to_string(available >> 20) + " MB Free";
}
