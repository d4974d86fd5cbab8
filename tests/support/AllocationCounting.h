#pragma once
#include <cstddef>

// Counts the C++ heap allocations (operator new) made between start and stop, for tests
// that show a steady state allocates nothing. The graphics driver's own C allocations are
// not counted.
namespace allocationCounting {
void start();
// The allocations since start.
std::size_t stop();
}
