#include "platform/RandomSource.h"

#include "platform/Clock.h"
#include "platform/ProcessWide.h"

RandomSource& RandomSource::shared() { return processWide<RandomSource>(); }

void RandomSource::seed(std::uint32_t seedValue) {
    state = seedValue;
    seeded = true;
}

// A linear congruential generator with 15-bit output, the classic C runtime form.
int RandomSource::next() {
    if (!seeded)
        seed(static_cast<std::uint32_t>(wallClockSeconds()));
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

float RandomSource::nextUnit() { return static_cast<float>(next()) / static_cast<float>(maxValue); }
