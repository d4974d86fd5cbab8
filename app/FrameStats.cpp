/*
 * Keeps recent frame times in a ring with their running sum, and derives the frame rate and the
 * mean time from that sum. A frame calls beforeDraw() first and afterDraw() at its end, so a
 * measurement covers finished frames only. statsState moves from Restart to Measuring to Reported,
 * and just the last move yields a log line.
 */
#include "app/FrameStats.h"

#include "platform/ProcessWide.h"

FrameStats& FrameStats::shared() { return processWide<FrameStats>(); }

std::string formatTwoDecimals(float value) {
    int whole = static_cast<int>(value);
    // 7.03125 leaves 3 hundredths; without the padding zero below it would read 7.3.
    int hundredths = static_cast<int>((value - static_cast<float>(whole)) * 100.0f);
    return std::to_string(whole) + "." + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

void FrameStats::clearWindow() {
    oldest = 0;
    count = 0;
    frameTimeSum = 0.0f;
}

std::string FrameStats::beforeDraw(int stepMicros, bool verticalSync, bool frameLimit) {
    std::string line;
    if (statsState == Restart) {
        clearWindow();
        measuredFps = 0.0f;
        averageFrameMicros = 0;
        microsSinceReport = 0;
        statsState = Measuring;
    } else if (microsSinceReport >= reportPeriodMicros && count == windowFrames) {
        averageFrameMicros = static_cast<int>(frameTimeSum / windowFrames);
        float seconds = frameTimeSum / 1000000.0f;
        if (seconds > 0.0f) {
            // 60 frames of 16000 microseconds sum to 0.96 seconds, which gives 62.5 frames a
            // second.
            measuredFps = (1.0f / seconds) * windowFrames;
            microsSinceReport = 0;
            if (statsState == Measuring) {
                line = std::string("Vertical Sync = ") + (verticalSync ? "true" : "false") +
                       "   Frame Limit = " + (frameLimit ? "true" : "false") +
                       "   FPS Measured = " + formatTwoDecimals(measuredFps) +
                       "   Avg. Frame Time us Measured = " + std::to_string(averageFrameMicros);
                statsState = Reported;
            }
        }
    }
    microsSinceReport += stepMicros;
    return line;
}

void FrameStats::afterDraw(int stepMicros) {
    // A full ring drops its oldest time first, which frees the slot for the new one: with oldest
    // at 0, it moves to 1, count falls to 59, and (1 + 59) % 60 is slot 0 again.
    if (count >= windowFrames) {
        frameTimeSum -= frameTimes[oldest];
        oldest = (oldest + 1) % windowFrames;
        --count;
    }
    frameTimes[(oldest + count) % windowFrames] = static_cast<float>(stepMicros);
    ++count;
    frameTimeSum += static_cast<float>(stepMicros);
}
