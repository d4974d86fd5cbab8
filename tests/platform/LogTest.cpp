/*
 * Opens real logs in a temporary home and reads the files back, checking the fixed opening lines
 * and the renaming of older logs from run to run. TemporaryHome comes first in each test, so that
 * openLog writes there.
 */
#include "platform/Log.h"
#include "platform/SystemReport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
TEST(LogTest, StartsWithTheHeaderAndTheSystemReport) {
    TemporaryHome home;
    logLine("lost: written before the log is open");
    openLog();
    logLine("first\nsecond");
    std::vector<std::string> lines = readLines(newestLog(home));
    // Stops the test here if lines are missing, as the indexing below would run past the end.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], logHeader());
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].rfind("OS: ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2], operatingSystemLine());
    EXPECT_EQ(lines[3].rfind("Processor: ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("Ram: ", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find(" MB Total, "), std::string::npos);
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Found file path of program.  Absolute path to folder is being used.");
    // One call with a newline inside gives two log lines.
    EXPECT_EQ(lines[7], "first");
    EXPECT_EQ(lines[8], "second");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("lost:"), std::string::npos);
}

TEST(LogTest, TwelveRunsKeepTheNewestAndTenOldLogs) {
    TemporaryHome home;
    for (int run = 1; run <= 12; ++run) {
        openLog();
        logLine("run " + std::to_string(run));
        // Lets the next openLog in this same process count as a new run.
        closeLogForTesting();
    }
    std::string logs = home.userFolder() + "Logs/";
    EXPECT_EQ(readLines(logs + "Log Newest.log").back(), "run 12");
    // Old log n holds run 12 - n: number 1 is run 11 and number 10 is run 2, so run 1 has dropped
    // out.
    for (int old = 1; old <= 10; ++old)
        EXPECT_EQ(readLines(logs + "Log Old " + std::to_string(old) + ".log").back(),
                  "run " + std::to_string(12 - old));
    EXPECT_FALSE(fileExists(logs + "Log Old 0.log"));
    EXPECT_FALSE(fileExists(logs + "Log Old 11.log"));
}
}
