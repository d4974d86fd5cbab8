/*
 * Hands windowsVersionLine a predicate built from made-up version numbers, so the choice of line
 * is checked without asking a real system.
 */
#include "platform/SystemReport.h"

#include <gtest/gtest.h>

namespace {
// The line names the newest entry of the table that the system meets, comparing major,
// minor and service pack in that order.
TEST(SystemReportTest, TheWindowsLineIsTheNewestVersionTheSystemMeets) {
    struct System {
        int major, minor, servicePack;
        const char* line;
    };
    const System systems[] = {
        {10, 0, 0, "OS: Windows 10 or Newer"},       {11, 0, 0, "OS: Windows 10 or Newer"},
        {6, 3, 0, "OS: Windows 8.1 or Newer"},       {6, 2, 0, "OS: Windows 8 or Newer"},
        {6, 1, 1, "OS: Windows 7 SP1 or Newer"},     {6, 1, 0, "OS: Windows 7 or Newer"},
        {6, 0, 2, "OS: Windows Vista SP2 or Newer"}, {5, 2, 0, "OS: Windows XP SP3 or Newer"},
        {5, 1, 3, "OS: Windows XP SP3 or Newer"},    {5, 0, 4, "ERROR: OS information couldn't be determined."},
    };
    for (const System& system : systems) {
        // The first field that differs decides, and later ones count only on a tie. System 5.2 SP0
        // meets 5.1 SP3 because minor 2 beats 1, although its service pack is lower; 5.0 SP4 fails
        // on the minor and ends in the error line.
        auto meets = [&](int major, int minor, int servicePack) {
            if (system.major != major)
                return system.major > major;
            if (system.minor != minor)
                return system.minor > minor;
            return system.servicePack >= servicePack;
        };
        EXPECT_EQ(windowsVersionLine(meets), system.line)
            << system.major << "." << system.minor << " SP" << system.servicePack;
    }
}
}
