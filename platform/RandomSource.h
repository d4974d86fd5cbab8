#pragma once
#include <cstdint>

// The one program-wide pseudo-random generator. It hands out values 0 to 32767 and is
// seeded once, from the wall clock in seconds, by whichever part draws first. The music
// playlist, the backdrop, combat and the reward distribution all share it.
class RandomSource {
public:
    static constexpr int maxValue = 32767;

    // The shared generator.
    static RandomSource& shared();

    // Next value, 0 to 32767.
    int next();
    // Next value divided by 32767: uniform in 0..1.
    float nextUnit();

    // Restarts the sequence from a fixed seed (tests).
    void seed(std::uint32_t seedValue);

private:
    bool seeded = false;
    std::uint32_t state = 1;
};
