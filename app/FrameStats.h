#pragma once
#include <array>
#include <string>

// The frame-time statistics of the main loop: a running window of the last 60 frame times.
// After every reset the log gets exactly one measurement line, once 60 frames and at least
// one second of frame time have passed; the figures keep being refreshed silently.
class FrameStats {
public:
    enum State { Restart = 0, Measuring = 1, Reported = 2 };
    static constexpr int windowFrames = 60;
    static constexpr int reportPeriodMicros = 1000000;

    static FrameStats& shared();

    // Before drawing: resets, or measures and returns the line to log (empty text otherwise).
    // The flags are the vertical-sync and frame-limit settings for that line.
    std::string beforeDraw(int stepMicros, bool verticalSync, bool frameLimit);
    // After drawing: records the frame time.
    void afterDraw(int stepMicros);
    // Makes the next measurement appear in the log (display-mode and sync changes).
    void restart() { statsState = Restart; }

    int frameCount() const { return count; }

    float frameTimeSum = 0.0f;
    float measuredFps = 0.0f;
    int averageFrameMicros = 0;
    int microsSinceReport = 0;
    int statsState = Restart;

private:
    void clearWindow();

    std::array<float, windowFrames> frameTimes{};  // ring buffer, oldest at `oldest`
    int oldest = 0;
    int count = 0;
};

// The whole part, ".", and two truncated decimals: 59.9375 → "59.93", 7.03125 → "7.03".
std::string formatTwoDecimals(float value);
