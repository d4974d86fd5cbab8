/*
 * Supplies a monotonic microsecond count, which changes to the system's date do not move, along
 * with wall-clock seconds and a sleep.
 */
#include "platform/Clock.h"

#include <ctime>

std::int64_t clockMicros() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t frequency = 1000000000;  // nanoseconds per second
    std::int64_t count = static_cast<std::int64_t>(now.tv_sec) * frequency + now.tv_nsec;
    // Nanoseconds are divided by 1000: 2 s and 5000 ns give 2000005.
    return count / (frequency / 1000000);
}

std::int64_t wallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

void sleepMicros(int micros) {
    if (micros <= 0)
        return;
    // The nanosecond part must stay below one second, so 1500000 is split into 1 s and 500000000
    // ns.
    timespec wait{micros / 1000000, static_cast<long>(micros % 1000000) * 1000};
    nanosleep(&wait, nullptr);
}
