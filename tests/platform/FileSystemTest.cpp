#include "platform/FileSystem.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using fileSystem::ReadStatus;

// A folder of its own for each test, removed afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return home.path() + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    TemporaryHome home;
};

// What the reader makes of each kind of thing at a path, with a cap of 8 bytes. None of
// them may block or read on without end.
TEST_F(FileSystemTest, ReadsOnlyRegularFilesWithinTheCap) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        ReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {"a file", [&](const std::string& p) { std::ofstream(p) << "12345678"; }, ReadStatus::Read, "12345678"},
        {"an empty file", [&](const std::string& p) { std::ofstream{p}; }, ReadStatus::Read, ""},
        {"a file one byte over the cap", [&](const std::string& p) { std::ofstream(p) << "123456789"; },
         ReadStatus::TooLarge, ""},
        {"nothing", [](const std::string&) {}, ReadStatus::Missing, ""},
        {"a link to nowhere", [](const std::string& p) { ASSERT_EQ(symlink("nowhere", p.c_str()), 0); },
         ReadStatus::Missing, ""},
        {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, ReadStatus::NotRegularFile,
         ""},
        {"a FIFO without a writer", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         ReadStatus::NotRegularFile, ""},
        {"a link to a device without end", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); },
         ReadStatus::NotRegularFile, ""},
        {"a link to itself", [](const std::string& p) { ASSERT_EQ(symlink(p.c_str(), p.c_str()), 0); },
         ReadStatus::Failed, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string name = path("case" + std::to_string(index++));
        c.make(name);
        std::string bytes = "left over";
        EXPECT_EQ(fileSystem::readFile(name, 8, bytes), c.status) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

TEST_F(FileSystemTest, WritingRefusesWhatIsNoRegularFile) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    EXPECT_FALSE(fileSystem::writeFile(path("fifo"), "line\n", fileSystem::WriteMode::Append));
    ASSERT_EQ(symlink("/dev/null", path("device").c_str()), 0);
    EXPECT_FALSE(fileSystem::writeFile(path("device"), "line\n", fileSystem::WriteMode::Truncate));

    EXPECT_TRUE(fileSystem::writeFile(path("log"), "first\n", fileSystem::WriteMode::Append));
    EXPECT_TRUE(fileSystem::writeFile(path("log"), "second\n", fileSystem::WriteMode::Append));
    EXPECT_EQ(readFile(path("log")), "first\nsecond\n");
    EXPECT_TRUE(fileSystem::writeFile(path("log"), "new\n", fileSystem::WriteMode::Truncate));
    EXPECT_EQ(readFile(path("log")), "new\n");
}

// Links planted where a fixed temporary name would be, and the file itself a link: the
// replacement goes through none of them.
TEST_F(FileSystemTest, ReplacingNeverWritesThroughAnExistingPath) {
    write("victim", "keep me\n");
    for (const char* planted : {"settings.txt.tmp", "settings.txt~", "settings.txt.new"})
        ASSERT_EQ(symlink(path("victim").c_str(), path(planted).c_str()), 0);
    write("settings.txt", "old\n");
    EXPECT_TRUE(fileSystem::replaceFile(path("settings.txt"), "new\n"));
    EXPECT_EQ(readFile(path("settings.txt")), "new\n");
    EXPECT_EQ(readFile(path("victim")), "keep me\n");

    ASSERT_EQ(std::remove(path("settings.txt").c_str()), 0);
    ASSERT_EQ(symlink(path("victim").c_str(), path("settings.txt").c_str()), 0);
    EXPECT_TRUE(fileSystem::replaceFile(path("settings.txt"), "newer\n"));
    struct stat info;
    ASSERT_EQ(lstat(path("settings.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link itself is replaced";
    EXPECT_EQ(readFile(path("victim")), "keep me\n");
}

TEST_F(FileSystemTest, AFailedReplacementLeavesNoTemporaryFile) {
    // A folder with entries at the path cannot be renamed over, even by root.
    ASSERT_EQ(mkdir(path("settings.txt").c_str(), 0755), 0);
    write("settings.txt/entry", "x");
    EXPECT_FALSE(fileSystem::replaceFile(path("settings.txt"), "new\n"));
    EXPECT_EQ(readFile(path("settings.txt/entry")), "x");
    EXPECT_EQ(folderEntries(home.path()), std::set<std::string>{"settings.txt"});
    EXPECT_FALSE(fileSystem::replaceFile(path("no such folder/settings.txt"), "new\n"));
}

// The lock as another process sees it: held while this one holds it, free once let go.
TEST_F(FileSystemTest, ALockIsHeldAgainstOtherProcessesUntilLetGo) {
    std::string lock = path("Log Newest.lock");
    auto statusInAnotherProcess = [&]() {
        pid_t child = fork();
        if (child == 0) {
            // Forgets the lock this process inherited, as a process of its own never had it.
            fileSystem::unlockFile(lock);
            _exit(static_cast<int>(fileSystem::lockFile(lock)));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return static_cast<fileSystem::LockStatus>(WEXITSTATUS(status));
    };
    ASSERT_EQ(fileSystem::lockFile(lock), fileSystem::LockStatus::Acquired);
    EXPECT_EQ(fileSystem::lockFile(lock), fileSystem::LockStatus::Acquired) << "again in the same process";
    EXPECT_EQ(statusInAnotherProcess(), fileSystem::LockStatus::HeldElsewhere);
    fileSystem::unlockFile(lock);
    EXPECT_EQ(statusInAnotherProcess(), fileSystem::LockStatus::Acquired);
    EXPECT_EQ(fileSystem::lockFile(path("no such folder/x.lock")), fileSystem::LockStatus::Failed);
}
}
