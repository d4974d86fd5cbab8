#include "platform/Settings.h"
#include "platform/Log.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Settings are read and written in the per-user folder of a temporary HOME.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        openLog();
        settings.settingsLoaded = false;
        settings.turretAbilitySet = 0;
        settings.abilityPool.clear();
    }
    void writeSettings(const std::string& text) { writeFile(home.userFolder() + "settings.txt", text); }
    bool logHas(const std::string& line) { return ::logHas(home, line); }

    TemporaryHome home;
    Settings& settings = Settings::shared();
};

TEST_F(SettingsTest, AMissingFileMeansFullscreenAndIsNotCreated) {
    EXPECT_TRUE(settings.load());
    EXPECT_FALSE(settings.settingsLoaded);
    EXPECT_TRUE(logHas("No settings file yet, the defaults are used.")) << "a first start is no error";
    EXPECT_FALSE(fileExists(home.userFolder() + "settings.txt"));
}

#ifndef _WIN32
// A link to itself is a POSIX way to have a file that is there but cannot be opened.
TEST_F(SettingsTest, AFileThatIsThereButCannotBeOpenedIsAnError) {
    // A link to itself cannot be opened, even by root.
    ASSERT_EQ(symlink("settings.txt", (home.userFolder() + "settings.txt").c_str()), 0);
    EXPECT_TRUE(settings.load());
    EXPECT_FALSE(settings.settingsLoaded);
    EXPECT_TRUE(logHas("ERROR: Couldn't load the settings file."));
}
#endif

TEST_F(SettingsTest, AGarbledFileKeepsTheDisplayModeReadSoFar) {
    writeSettings(settingsHeader() + "\n0.5\n1\n2\n0\n0\n1\nbroken\n");
    EXPECT_FALSE(settings.load());
    EXPECT_FALSE(settings.settingsLoaded);
    EXPECT_TRUE(logHas("ERROR: Exception thrown couldn't load the settings file"));
}

TEST_F(SettingsTest, AWholeFileLoadsAndKeepsThePool) {
    writeSettings(settingsHeader() + "\n0.5\n1\n2\n0\n1\n1\n0\n4\n3,9\n");
    EXPECT_TRUE(settings.load());
    EXPECT_TRUE(settings.settingsLoaded);
    EXPECT_FLOAT_EQ(settings.read.musicVolume, 0.5f);
    EXPECT_EQ(settings.turretAbilitySet, 4);
    EXPECT_EQ(settings.abilityPool, (std::vector<int>{3, 9}));
    EXPECT_TRUE(logHas("Settings file loaded."));
}

TEST_F(SettingsTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    writeSettings("old contents that are longer than the new file will be, to show truncation\n");
    settings.abilityPool = {1, 2};
    settings.save();
    std::vector<std::string> lines = readLines(home.userFolder() + "settings.txt");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], settingsHeader());
    EXPECT_EQ(lines[9], "1,2");
    EXPECT_EQ(folderEntries(home.userFolder()), (std::set<std::string>{"Logs", "settings.txt"}));
    EXPECT_TRUE(logHas("Settings file saved correctly."));
}

#ifndef _WIN32
TEST_F(SettingsTest, AFileThatCannotBeWrittenKeepsTheOldOneAndLogsNothing) {
    writeSettings(settingsHeader() + "\n");
    // A file-size limit of 16 bytes fails the write after its first bytes, as a full disk
    // does, even for root; past the limit a write fails instead of raising SIGXFSZ.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    settings.save();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(readFile(home.userFolder() + "settings.txt"), settingsHeader() + "\n");
    EXPECT_EQ(folderEntries(home.userFolder()), (std::set<std::string>{"Logs", "settings.txt"}));
    EXPECT_FALSE(logHas("Settings file saved correctly."));
}
#endif
}
