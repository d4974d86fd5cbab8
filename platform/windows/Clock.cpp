#include "platform/Clock.h"

#include <windows.h>

#include <ctime>

namespace {
std::int64_t counterFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}
}

// The count is split into whole seconds and the rest before scaling, so that the product
// stays inside 64 bits however long the machine has been running.
std::int64_t clockMicros() {
    static const std::int64_t frequency = counterFrequency();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t microsPerSecond = 1000000;
    std::int64_t seconds = now.QuadPart / frequency;
    std::int64_t rest = now.QuadPart % frequency;
    return seconds * microsPerSecond + rest * microsPerSecond / frequency;
}

std::int64_t wallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }
