#pragma once
#include <cstdint>

// The main loop's pacing rules: one refresh period of the monitor per frame (at least
// 20 Hz; 60 Hz when the monitor does not say), and a frame step never longer than 50 ms, so a
// stall never advances the game by more.
namespace framePacing {
const int lowestRate = 20;
const int unknownRate = 60;
const int longestStepMicros = 50000;

// Microseconds per frame for a monitor refresh rate in Hz (0: not known).
int frameBudget(int refreshRate);
// The frame step in microseconds for the time elapsed since the last frame.
int stepMicros(int elapsedMicros);
// The elapsed time a clock reading adds: the low 32 bits of now minus those of last, as a
// signed value, or 0 when that is not positive (the reading is then not taken as `last`).
std::int32_t clockDelta(std::int64_t nowMicros, std::int64_t lastMicros);
}
