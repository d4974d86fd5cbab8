#include "platform/WebPage.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {
// A stand-in for the desktop's opener on PATH that writes down the arguments it was given,
// one a line, so the test sees exactly what reached it.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        previousPath = path ? path : "";
        std::ofstream opener(home.path() + "/xdg-open");
        opener << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" << record() << "\"; done\n";
        opener.close();
        chmod((home.path() + "/xdg-open").c_str(), 0755);
        setenv("PATH", (home.path() + ":" + previousPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", previousPath.c_str(), 1); }
    std::string record() const { return home.path() + "/opened.txt"; }
    // The opener runs detached: waits until it has written `count` lines (or ten seconds).
    std::vector<std::string> waitForRecord(std::size_t count) {
        auto deadline = deadlineIn(10);
        std::vector<std::string> lines;
        while ((lines = readLines(record())).size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return lines;
    }

    TemporaryHome home;
    std::string previousPath;
};

TEST_F(WebPageTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    const std::string address = "https://example.org/feedback?a=1&b=$(touch pwned);x y";
    EXPECT_TRUE(openWebPage(address));
    EXPECT_EQ(waitForRecord(1), std::vector<std::string>{address});
    EXPECT_FALSE(fileExists("pwned"));
    EXPECT_EQ(findOnPath("xdg-open"), home.path() + "/xdg-open");
}

TEST_F(WebPageTest, WithoutAnOpenerOrAnAddressNothingIsStarted) {
    EXPECT_FALSE(openWebPage("")) << "an empty address";
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(findOnPath("xdg-open"), "");
    EXPECT_FALSE(openWebPage("https://example.org/"));
    setenv("PATH", previousPath.c_str(), 1);
    // The opener found again records only the later address: nothing earlier was queued.
    setenv("PATH", (home.path() + ":" + previousPath).c_str(), 1);
    EXPECT_TRUE(openWebPage("https://example.org/later"));
    EXPECT_EQ(waitForRecord(1), std::vector<std::string>{"https://example.org/later"});
}
}
