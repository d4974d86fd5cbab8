/*
 * Bounds the main loop's frame rate and step, and measures elapsed time from clock readings.
 */
#include "app/FramePacing.h"

#include <algorithm>

namespace framePacing {
int frameBudget(int refreshRate) { return 1000000 / std::max(lowestRate, refreshRate); }

int stepMicros(int elapsedMicros) { return std::min(elapsedMicros, longestStepMicros); }

std::int32_t clockDelta(std::int64_t nowMicros, std::int64_t lastMicros) {
    // Unsigned subtraction wraps, so a carry out of the low 32 bits does no harm: from 4294967290
    // to 4294967300 it gives 10.
    std::uint32_t difference = static_cast<std::uint32_t>(nowMicros) - static_cast<std::uint32_t>(lastMicros);
    std::int32_t delta = static_cast<std::int32_t>(difference);
    return delta > 0 ? delta : 0;
}
}
