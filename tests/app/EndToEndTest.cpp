/*
 * Runs the game as a separate process on a temporary home folder and judges it by its exit code,
 * its log and the files it writes. Tests with a display wait for a log line before they act, so
 * that the game has got far enough. The log is read for its last lines only after the exit, when
 * nothing more is added. The home is declared before the process and so outlives it.
 */
#include "support/GameProcess.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {
// Index of the first line equal to text at or after `from`, or −1.
int lineIndex(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == text)
            return i;
    return -1;
}

TEST(EndToEndTest, ARunFromStartToTheWindowsCloseButton) {
    TemporaryHome home;
    GameProcess game(home);
    ASSERT_TRUE(game.waitForLogLine("Vertical Sync = ", 60.0)) << "no frame measurement";
    ASSERT_TRUE(game.closeWindow());
    ASSERT_EQ(game.waitForExit(), 0);

    std::vector<std::string> lines = game.logLines();
    // Stops the test here if the log is too short for the fixed index 6 read below.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], logHeader());
    EXPECT_EQ(lines[6], "Found file path of program.  Absolute path to folder is being used.");
    EXPECT_EQ(game.logCount("Vertical Sync = "), 1);
    const std::vector<std::string> inOrder{"GLFW loaded correctly",
                                           "GLFW window created correctly",
                                           "glad loaded correctly",
                                           "GPU Info and OpenGL Info...",
                                           "SDL_INIT_AUDIO Successful",
                                           "SDL Using audio driver = dummy",
                                           "Main game loop stopped",
                                           "Textures deleted",
                                           "Shader programs deleted",
                                           "Buffers deleted",
                                           "SDL mixer deallocated music tracks",
                                           "Mix_CloseAudio successful",
                                           "SDL_Quit successful",
                                           "glfwTerminate successful",
                                           "Reached end of program"};
    // Each search starts at the last line found, so a line that appears only earlier counts as
    // missing. With the last match at 40 and the next text only at 35, the result is -1 and the
    // position stays 40, which lets the remaining lines still be checked.
    int at = 0;
    for (const std::string& line : inOrder) {
        int found = lineIndex(lines, line, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << line;
        at = found < 0 ? at : found;
    }
    EXPECT_EQ(lines.back(), "Reached end of program");
}

TEST(EndToEndTest, ATerminalInterruptStillShutsDownInOrder) {
    TemporaryHome home;
    GameProcess game(home);
    ASSERT_TRUE(game.waitForLogLine("Vertical Sync = ", 60.0));
    // SIGTERM ends a process at once unless it is handled, so exit code 0 and the closing log
    // lines show that the game ran its own shutdown.
    kill(game.pid(), SIGTERM);
    ASSERT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(game.logHas("Main game loop stopped"));
    EXPECT_EQ(game.logLines().back(), "Reached end of program");
}

TEST(EndToEndTest, WithoutADisplayTwelveRunsEndCleanlyAndRotateTheLogs) {
    TemporaryHome home;
    // All runs share one home, so each start finds the logs of the runs before it.
    for (int run = 1; run <= 12; ++run) {
        GameProcess::Options noDisplay;
        noDisplay.withDisplay = false;
        GameProcess game(home, noDisplay);
        ASSERT_EQ(game.waitForExit(), 0) << "run " << run;
        std::vector<std::string> lines = game.logLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "ERROR: Problem loading OpenGL");
        EXPECT_EQ(lines.back(), "Reached end of program");
        // Mark the run so that the rotation can be followed.
        std::ofstream(newestLog(home), std::ios::app) << "run " << run << "\n";
    }
    std::string logs = home.userFolder() + "Logs/";
    // After run 12 its own log is the newest and Old n holds run 12 - n: Old 1 has run 11 and Old
    // 10 has run 2. Run 1 has dropped out, so there is no Old 11.
    EXPECT_EQ(readLines(logs + "Log Old 10.log").back(), "run 2");
    EXPECT_EQ(readLines(logs + "Log Old 1.log").back(), "run 11");
    EXPECT_FALSE(fileExists(logs + "Log Old 11.log"));
}

// The disk audio driver writes the mixed output to a file: the playlist must be audible in it.
TEST(EndToEndTest, TheMusicPlaysFromTheFirstScreen) {
    TemporaryHome home;
    std::string output = home.path() + "/mixed.raw";
    GameProcess::Options disk;
    disk.audioDriver = "disk";
    disk.environment = {"SDL_DISKAUDIOFILE=" + output};
    GameProcess game(home, disk);
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    // Two seconds of 22050 Hz 16-bit stereo mixed into the file.
    const std::size_t twoSeconds = 22050u * 4 * 2;
    auto deadline = deadlineIn(30);
    // Waits for 176400 bytes. Running out of time is no failure here; the check after the exit
    // asks for more than 88200 bytes, one second.
    while (readFile(output).size() < twoSeconds && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(game.closeWindow());
    ASSERT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.logCount("Music loaded correctly name = "), 3);
    EXPECT_EQ(game.logCount("ERROR: SDL mixer"), 0);

    std::string bytes = readFile(output);
    ASSERT_GT(bytes.size(), 22050u * 4) << "less than a second of sound was mixed";
    // Two bytes make one sample, with left and right counted separately; an odd last byte is
    // dropped.
    std::size_t samples = bytes.size() / 2;
    const std::int16_t* pcm = reinterpret_cast<const std::int16_t*>(bytes.data());
    int loudest = 0;
    double energy = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        loudest = std::max(loudest, std::abs(static_cast<int>(pcm[i])));
        // Summed as double, since two squares of 32768 already exceed the range of an int.
        energy += static_cast<double>(pcm[i]) * pcm[i];
    }
    EXPECT_GT(loudest, 2000) << "the mixed output is silent";
    // The root mean square catches what the peak misses: one click of 20000 among 88200 silent
    // samples passes the peak check but gives only about 67 here.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples)), 100.0);
}
}
