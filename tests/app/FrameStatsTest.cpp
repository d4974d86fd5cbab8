/*
 * Checks the frame statistics and the pacing arithmetic with made-up frame times, so no result
 * depends on a real clock. The statistics are driven as in a frame loop, beforeDraw and then
 * afterDraw with the same length in microseconds, and a non-empty string from beforeDraw is the
 * measured line. The pacing functions are called directly, mostly on boundary values.
 */
#include "app/FrameStats.h"
#include "app/FramePacing.h"

#include <gtest/gtest.h>

namespace {
TEST(FrameStatsTest, FormatsTwoTruncatedDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // The inputs are exact in binary, so the text shows the cut itself: 59.9375 gives 59.93, where
    // rounding would give 59.94.
    const Case cases[] = {
        {59.9375f, "59.93"}, {60.0f, "60.00"}, {7.03125f, "7.03"}, {0.5f, "0.50"}, {144.0f, "144.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatTwoDecimals(c.value), c.text);
}

// Runs frames of a fixed length and returns the frame numbers (from 1) that produced a line.
std::vector<int> framesWithLines(FrameStats& stats, int frames, int micros) {
    std::vector<int> withLines;
    for (int frame = 1; frame <= frames; ++frame) {
        if (!stats.beforeDraw(micros, true, false).empty())
            withLines.push_back(frame);
        stats.afterDraw(micros);
    }
    return withLines;
}

TEST(FrameStatsTest, OneLineAfterSixtyFramesAndASecond) {
    FrameStats stats;
    // 10 ms frames: the first frame resets; frame 101 is the first to see a second of frame time.
    EXPECT_EQ(framesWithLines(stats, 500, 10000), (std::vector<int>{101}));
    EXPECT_FLOAT_EQ(stats.measuredFps, 100.0f);
    EXPECT_EQ(stats.averageFrameMicros, 10000);
    stats.restart();
    EXPECT_EQ(framesWithLines(stats, 500, 10000).size(), 1u) << "each restart gives exactly one more line";
}

TEST(FrameStatsTest, LongFramesStillWaitForSixtyOfThem) {
    FrameStats stats;
    // A second has passed by frame 21, but sixty frames after the resetting first one are complete
    // only at frame 61.
    EXPECT_EQ(framesWithLines(stats, 100, 50000), (std::vector<int>{61}));
    std::string line;
    FrameStats fresh;
    for (int i = 0; i < 200 && line.empty(); ++i) {
        line = fresh.beforeDraw(16666, false, true);
        fresh.afterDraw(16666);
    }
    EXPECT_EQ(
        line,
        "Vertical Sync = false   Frame Limit = true   FPS Measured = 60.00   Avg. Frame Time us Measured = 16666");
}

TEST(FramePacingTest, BudgetStepAndClock) {
    EXPECT_EQ(framePacing::frameBudget(144), 6944);
    EXPECT_EQ(framePacing::frameBudget(60), 16666);
    EXPECT_EQ(framePacing::frameBudget(0), 16666) << "an unknown rate is taken as 60 Hz";
    // 1000000 / 19 is 52631, cut to the same 50000 ceiling that stepMicros keeps.
    EXPECT_EQ(framePacing::frameBudget(19), 50000);
    EXPECT_EQ(framePacing::stepMicros(2000000), 50000);
    EXPECT_EQ(framePacing::stepMicros(0), 0);
    EXPECT_EQ(framePacing::clockDelta(1000, 400), 600);
    EXPECT_EQ(framePacing::clockDelta(400, 1000), 0) << "a clock going back adds nothing";
    EXPECT_EQ(framePacing::clockDelta(0x100000010LL, 0xFFFFFFF0LL), 0x20) << "the low 32 bits wrap";
}
}
