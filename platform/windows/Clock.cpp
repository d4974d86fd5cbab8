#include "platform/Clock.h"

#include <windows.h>

#include <ctime>

namespace {
std::int64_t counterFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}
}

// The count is split into whole seconds and the rest before scaling, so that the product
// stays inside 64 bits however long the machine has been running.
std::int64_t clockMicros() {
    static const std::int64_t frequency = counterFrequency();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t microsPerSecond = 1000000;
    std::int64_t seconds = now.QuadPart / frequency;
    std::int64_t rest = now.QuadPart % frequency;
    return seconds * microsPerSecond + rest * microsPerSecond / frequency;
}

std::int64_t wallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

namespace {
// Windows 10 1803 and later; older systems refuse the flag and the game sleeps with Sleep.
const DWORD highResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

HANDLE sleepTimer() {
    static const HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, highResolutionTimer, TIMER_ALL_ACCESS);
    return timer;
}
}

// A high-resolution waitable timer sleeps to a fraction of a millisecond. Sleep counts whole
// milliseconds of the system's timer, which may be 15.6 ms long, so without the timer the
// sleep is rounded down: the frame clock's caller sleeps again for what is left.
void sleepMicros(int micros) {
    if (micros <= 0)
        return;
    HANDLE timer = sleepTimer();
    LARGE_INTEGER due;
    due.QuadPart = -static_cast<LONGLONG>(micros) * 10;  // relative, in units of 100 ns
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
        WaitForSingleObject(timer, INFINITE);
        return;
    }
    Sleep(static_cast<DWORD>(micros / 1000));
}
