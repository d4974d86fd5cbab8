#include "combat/RandomConstrained.h"

// Placeholder until the bags land.
RandomConstrained::RandomConstrained(int size, int times, std::vector<int> weightList)
    : n(size), multiplier(times), weights(std::move(weightList)) {}

RandomConstrained::Entry RandomConstrained::draw() { return {}; }

void RandomConstrained::refill() {}
