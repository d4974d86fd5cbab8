/*
 * Drives readExecutablePath with made-up queries in place of the operating system's, so that a
 * long path, a failure and a cut result come up on demand, and then once with the real query. A
 * query fills a buffer and an error code and returns the length written, and the outcome is judged
 * from these. The last test hands the text of a user-dirs file and a home folder straight to the
 * parser.
 */
#include "platform/ExecutablePath.h"
#include "platform/Paths.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {
#ifdef _WIN32
const std::string executableSuffix = ".exe";
#else
const std::string executableSuffix = "";
#endif

// A query that reports a path as the operating system would: cut to the buffer, with the
// insufficient-buffer code when it did not fit.
ExecutablePathQuery pathOfLength(std::size_t length, std::vector<std::size_t>& sizesAsked) {
    // The lambda holds the vector by reference, so the caller's vector must outlive the query.
    return [length, &sizesAsked](char* buffer, std::size_t size, int& errorCode) {
        sizesAsked.push_back(size);
        std::string path = "/" + std::string(length - 1, 'a');
        std::size_t written = std::min(size, path.size());
        std::memcpy(buffer, path.data(), written);
        // A path that exactly fills the buffer counts as cut too, since a full buffer cannot be
        // told from a cut one.
        errorCode = written == size ? 122 : 0;
        return written;
    };
}

TEST(ExecutablePathTest, ALongPathIsFoundAfterTheBufferGrows) {
    std::vector<std::size_t> sizes;
    ExecutablePathResult result = readExecutablePath(pathOfLength(700, sizes));
    EXPECT_EQ(result.path.size(), 700u);
    // 700 characters overflow 512, which reports code 122, and fit into the doubled 1024.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{512, 1024}));
    EXPECT_EQ(result.message, "Found file path of program.  Absolute path to folder is being used.");
}

TEST(ExecutablePathTest, FailuresGiveTwoErrorLines) {
    ExecutablePathResult none = readExecutablePath([](char*, std::size_t, int& errorCode) {
        errorCode = 2;
        return std::size_t(0);
    });
    EXPECT_TRUE(none.path.empty());
    EXPECT_EQ(none.message, "ERROR: Problem finding file path of program, returnValue = 0,  GetLastError() = 2\n"
                            "ERROR: Problem finding file path of program, trying to use relative path instead");
    // A full buffer with a code other than 122 ends the search instead of growing the buffer.
    ExecutablePathResult cut = readExecutablePath([](char*, std::size_t size, int& errorCode) {
        errorCode = 5;
        return size;
    });
    EXPECT_TRUE(cut.path.empty());
    EXPECT_EQ(
        cut.message.rfind("ERROR: Problem finding file path of program, returnValue > size,  GetLastError() = 5\n", 0),
        0u);
}

TEST(ExecutablePathTest, TheRealQueryFindsThisTestProgram) {
    ExecutablePathResult result = readExecutablePath(queryExecutablePath);
    std::string folder = folderOfPath(result.path);
    ASSERT_FALSE(folder.empty()) << result.path;
    // The rest after the folder must be exactly the program name, so the folder has to keep its
    // trailing separator.
    EXPECT_EQ(result.path.compare(folder.size(), std::string::npos, "velmora_unit_tests" + executableSuffix), 0)
        << result.path;
}

TEST(PathsTest, DocumentsFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/home/pat/Dokumente"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"/data/docs/\"\n", "/data/docs"},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentsFolderFromUserDirs(c.text, "/home/pat"), c.expected) << c.text;
}
}
