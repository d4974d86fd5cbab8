#include "platform/ControllerLibraries.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemReport.h"
#include "platform/WebPage.h"
#include "platform/windows/WideText.h"
#include "support/TestEnvironment.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <windows.h>

// What platform/windows adds: UTF-8 in the game, UTF-16 at the system, and the system's own
// answers under Wine.
namespace {
TEST(WideTextTest, TextSurvivesTheWayToUtf16AndBack) {
    struct Case {
        const char* utf8;
        std::size_t utf16Units;
    };
    const Case cases[] = {
        {"", 0},
        {"C:\\Users\\Pat\\Documents", 22},
        {"Zo\xc3\xab f\xc3\xbcr \xc3\x86sir", 12},  // two-byte letters
        {"\xe6\x97\xa5\xe6\x9c\xac", 2},            // three-byte letters
        {"\xf0\x9f\x9a\x80 ship", 7},               // beyond the basic plane: a surrogate pair
    };
    for (const Case& c : cases) {
        std::wstring wide = wideText::fromUtf8(c.utf8);
        EXPECT_EQ(wide.size(), c.utf16Units) << c.utf8;
        EXPECT_EQ(wideText::toUtf8(wide), c.utf8);
    }
}

TEST(WideTextTest, InvalidUtf8BecomesTheReplacementCharacter) {
    EXPECT_EQ(wideText::fromUtf8("a\xff"
                                 "b"),
              L"a\xfffd"
              L"b");
}

// The temporary HOME's name has letters beyond ASCII, so every call below gets them.
TEST(WindowsFileSystemTest, FoldersAndFilesWithAccentedNames) {
    TemporaryHome home;
    const std::string folder = home.path() + "\\Spiele f\xc3\xbcr Zo\xc3\xab";
    EXPECT_TRUE(fileSystem::isMissing(folder));
    ASSERT_TRUE(fileSystem::makeFolder(folder));
    EXPECT_TRUE(fileSystem::makeFolder(folder)) << "an existing folder is fine";
    EXPECT_TRUE(fileSystem::isFolder(folder));
    EXPECT_FALSE(fileSystem::isMissing(folder));

    const std::string file = folder + "\\Einstellungen \xc3\xa4.txt";
    ASSERT_TRUE(fileSystem::writeFile(file, "first\n", fileSystem::WriteMode::Truncate));
    EXPECT_FALSE(fileSystem::makeFolder(file)) << "a file is no folder";
    EXPECT_FALSE(fileSystem::isFolder(file));

    const std::string replacement = folder + "\\neu.tmp";
    writeFile(replacement, "second\n");
    ASSERT_TRUE(fileSystem::renameOver(replacement, file)) << "renaming over an existing file";
    EXPECT_TRUE(fileSystem::isMissing(replacement));
    std::string bytes;
    ASSERT_EQ(fileSystem::readFile(file, 1024, bytes), fileSystem::ReadStatus::Read);
    EXPECT_EQ(bytes, "second\n");

    EXPECT_TRUE(fileSystem::removeFile(file));
    EXPECT_FALSE(fileSystem::removeFile(file)) << "no longer there";
    EXPECT_EQ(fileSystem::readFile(file, 1024, bytes), fileSystem::ReadStatus::Missing);
}

// The bounded read, the replacement through a new temporary file and the lock, on names of
// letters beyond ASCII.
TEST(WindowsFileSystemTest, ReadsBoundedReplacesWholeAndLocks) {
    TemporaryHome home;
    const std::string folder = home.path() + "\\D\xc3\xa9p\xc3\xb4t";
    ASSERT_TRUE(fileSystem::makeFolder(folder));
    std::string bytes = "kept";
    EXPECT_EQ(fileSystem::readFile(folder, 1024, bytes), fileSystem::ReadStatus::NotRegularFile);
    EXPECT_TRUE(bytes.empty());

    const std::string file = folder + "\\settings.txt";
    ASSERT_TRUE(fileSystem::writeFile(file, "0123456789", fileSystem::WriteMode::Truncate));
    ASSERT_TRUE(fileSystem::writeFile(file, "ab", fileSystem::WriteMode::Append));
    EXPECT_EQ(fileSystem::readFile(file, 11, bytes), fileSystem::ReadStatus::TooLarge);
    ASSERT_EQ(fileSystem::readFile(file, 12, bytes), fileSystem::ReadStatus::Read);
    EXPECT_EQ(bytes, "0123456789ab");

    ASSERT_TRUE(fileSystem::replaceFile(file, "new"));
    ASSERT_EQ(fileSystem::readFile(file, 12, bytes), fileSystem::ReadStatus::Read);
    EXPECT_EQ(bytes, "new");
    EXPECT_EQ(folderEntries(folder), (std::set<std::string>{"settings.txt"})) << "no temporary file left";

    const std::string lock = folder + "\\Log.lock";
    EXPECT_EQ(fileSystem::lockFile(lock), fileSystem::LockStatus::Acquired);
    EXPECT_EQ(fileSystem::lockFile(lock), fileSystem::LockStatus::Acquired) << "held already";
    fileSystem::unlockFile(lock);
    EXPECT_TRUE(fileSystem::removeFile(lock)) << "let go";
}

TEST(WindowsSystemTest, TheSystemsOwnAnswers) {
    std::string documents = documentsFolder();
    ASSERT_FALSE(documents.empty());
    EXPECT_TRUE(fileSystem::isFolder(documents)) << documents;
    EXPECT_NE(documents.back(), '\\');
    // Wine playing Windows 10, asked by a program whose manifest names Windows 10.
    EXPECT_EQ(operatingSystemLine(), "OS: Windows 10 or Newer");
    EXPECT_EQ(memoryLine().rfind("Ram: ", 0), 0u) << memoryLine();
    EXPECT_EQ(pathSeparator, std::string("\\"));
    EXPECT_EQ(folderOfPath("C:\\Games\\Velmora\\velmora.exe"), "C:\\Games\\Velmora\\");
    EXPECT_EQ(folderOfPath("C:/Games/velmora.exe"), "C:/Games/");
    EXPECT_EQ(folderOfPath("velmora.exe"), "");
}

// The shell would start a program named by a path as readily as it opens a page.
TEST(WindowsWebPageTest, OnlyWebAddressesAreHandedToTheShell) {
    for (const char* address : {"", "C:\\Windows\\notepad.exe", "file:///C:/Windows/notepad.exe", "notepad"})
        EXPECT_FALSE(openWebPage(address)) << address;
}

// GLFW frees the controller library it loaded when it ends; kept, the library is still there.
TEST(ControllerLibrariesTest, TheControllerLibraryOutlivesGlfw) {
    ASSERT_EQ(glfwInit(), GLFW_TRUE);
    ASSERT_NE(GetModuleHandleW(L"xinput1_4.dll"), nullptr) << "GLFW loads it";
    controllerLibraries::keepLoaded();
    glfwTerminate();
    EXPECT_NE(GetModuleHandleW(L"xinput1_4.dll"), nullptr);
}
}
