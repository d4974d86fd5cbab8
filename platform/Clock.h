#pragma once
#include <cstdint>

// The main loop's clock: a monotonic counter in whole microseconds, unaffected by changes
// of the wall-clock time.
std::int64_t clockMicros();

// Whole seconds of the wall clock, for seeding the shared random source.
std::int64_t wallClockSeconds();

// Gives the processor away for about micros microseconds (a sleep, never a busy wait).
void sleepMicros(int micros);
