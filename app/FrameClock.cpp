/*
 * Adds up the microseconds between frames: read() collects them, waitFor() reads until the budget
 * is met, and takeStep() hands out the total and empties it.
 */
#include "app/FrameClock.h"

#include "app/FramePacing.h"
#include "platform/Clock.h"

FrameClock::FrameClock() : last(clockMicros()) {}

void FrameClock::read() {
    const std::int64_t now = clockMicros();
    const std::int32_t delta = framePacing::clockDelta(now, last);
    if (delta > 0) {
        last = now;
        elapsed += delta;
    }
}

int FrameClock::takeStep() {
    const int step = framePacing::stepMicros(elapsed);
    // Time beyond the longest step is dropped, not carried over: after 70000 the step is 50000 and
    // 20000 are lost.
    elapsed = 0;
    return step;
}

void FrameClock::waitFor(int budgetMicros) {
    read();
    while (elapsed < budgetMicros) {
        const int left = budgetMicros - elapsed;
        // With a budget of 16666 and 10000 elapsed, it sleeps 5666.
        if (left > spinMicros)
            sleepMicros(left - spinMicros);
        read();
    }
}
