/*
 * Checks the memory line built from meminfo text: kB amounts are divided by 1024, and text without
 * the amounts gives an empty string.
 */
#include "platform/SystemReport.h"

#include <gtest/gtest.h>

namespace {
TEST(SystemReportTest, MemoryLineShiftsBytesToMegabytes) {
    // 16384000 / 1024 = 16000. MemAvailable wins over MemFree, which is used only when the former
    // is absent, as in the next case.
    EXPECT_EQ(memoryLineFromMeminfo("MemTotal:       16384000 kB\nMemFree:  1000 kB\nMemAvailable:    8192000 kB\n"),
              "Ram: 16000 MB Total, 8000 MB Free");
    EXPECT_EQ(memoryLineFromMeminfo("MemTotal: 2048 kB\nMemFree: 1024 kB\n"), "Ram: 2 MB Total, 1 MB Free");
    EXPECT_EQ(memoryLineFromMeminfo("garbage"), "");
}
}
