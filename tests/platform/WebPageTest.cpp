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
    std::vector<std::string> waitForRecord() {
        for (int i = 0; i < 100 && !fileExists(record()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return readLines(record());
    }

    TemporaryHome home;
    std::string previousPath;
};

TEST_F(WebPageTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    const std::string address = "https://example.org/feedback?a=1&b=$(touch pwned);x y";
    openWebPage(address);
    EXPECT_EQ(waitForRecord(), std::vector<std::string>{address});
    EXPECT_FALSE(fileExists("pwned"));
    EXPECT_EQ(findOnPath("xdg-open"), home.path() + "/xdg-open");
}

TEST_F(WebPageTest, WithoutAnOpenerNothingHappens) {
    setenv("PATH", "/nonexistent", 1);
    openWebPage("https://example.org/");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fileExists(record()));
}
}
