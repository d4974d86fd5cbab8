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
    __cpuid(0x80000000u, registers[0], registers[1], registers[2], registers[3]);
    if (registers[0] < 0x80000004u)
        return "";
    char brand[49] = {0};
    for (unsigned int leaf = 0; leaf < 3; ++leaf) {
        __cpuid(0x80000002u + leaf, registers[0], registers[1], registers[2], registers[3]);
        std::memcpy(brand + leaf * 16, registers, 16);
    }
    return std::string(brand);
#else
    return processorNameFromSystem();
#endif
}
}

std::string processorLine() {
    try {
        return "Processor: " + cpuidBrandString();
    } catch (...) {
        return "ERROR: Processor information couldn't be determined.";
    }
}

std::string memoryLineFromBytes(long long total, long long available) {
    return "Ram: " + std::to_string(total >> 20) + " MB Total, " + std::to_string(available >> 20) + " MB Free";
}
