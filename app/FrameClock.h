#pragma once
#include <cstdint>

// The main loop's measure of time between frames: the microseconds elapsed since the last
// frame, from the platform's monotonic clock (readings that go back add nothing), and a wait
// for the frame budget that sleeps instead of spinning.
class FrameClock {
public:
    // Time left to a deadline below which the wait reads the clock instead of sleeping, since
    // a sleep may overshoot by about this much.
    static constexpr int spinMicros = 1000;

    FrameClock();

    // Adds the time since the previous reading to the elapsed time.
    void read();
    int elapsedMicros() const { return elapsed; }
    // The step of a frame that starts now (at most the longest step); the elapsed time starts
    // again from 0.
    int takeStep();
    // Returns once budgetMicros have elapsed since the last frame: sleeps while more than
    // spinMicros are left, then reads the clock until the budget is reached.
    void waitFor(int budgetMicros);

private:
    std::int64_t last = 0;
    int elapsed = 0;
};
