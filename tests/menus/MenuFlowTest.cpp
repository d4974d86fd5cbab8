/*
 * Drives the real game as a separate process: each test writes a settings file into a temporary
 * home, starts the game on it, clicks or presses keys at known screen points, and judges the
 * outcome by the log and by the settings file left behind. Progress is followed through log lines,
 * because a click made while a scene is still fading is ignored. The same line is logged on every
 * visit to a scene, so the waits count lines instead of looking for one. Most tests end by
 * quitting from the main menu, which also checks the exit code.
 */
#include "support/GameProcess.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {
using namespace screen;

// Adds up to 77 right of the panel's corner and 345 below it; y grows upward on these screens, so
// going down subtracts.
const ScreenPoint verticalSyncBox{settingsPanel.x + 56 + 9 + 12, settingsPanel.y - 310 - 23 - 12};
const ScreenPoint feedbackBack = inButton(feedbackPanel, {55, -201}, 100);
const ScreenPoint feedbackOk = inButton(feedbackPanel, {370, -201}, 100);

// Waits until a file written by another process holds at least one line.
std::vector<std::string> waitForLines(const std::string& path) {
    auto deadline = deadlineIn(10);
    std::vector<std::string> lines;
    // The file is read before the clock is checked, so there is at least one attempt. On a timeout
    // the empty list is returned, and the caller's comparison is what fails.
    while ((lines = readLines(path)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return lines;
}

// Tests call startWithSettings before anything else, as the other helpers go through `game`, which
// is null until then.
class MenuFlowTest : public ::testing::Test {
protected:
    // Starts the game fullscreen with a settings file of this run's own, and waits for the
    // main menu to settle.
    void startWithSettings(const std::string& musicVolume = "1", const std::string& audioDriver = "dummy",
                           const std::vector<std::string>& environment = {}) {
        // mkdir creates one level per call, so the outer folder has to come first.
        mkdir((home.path() + "/Documents").c_str(), 0755);
        mkdir(home.userFolder().c_str(), 0755);
        std::ofstream(home.userFolder() + "settings.txt") << settingsHeader() + "\n"
                                                          << musicVolume << "\n1\n0\n0\n1\n1\n0\n0\n\n";
        GameProcess::Options options;
        options.audioDriver = audioDriver;
        options.environment = environment;
        game = std::make_unique<GameProcess>(home, options);
        ASSERT_TRUE(game->waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    }
    // Clicks and waits for one more log line starting with `line` than there was before.
    void clickAndWait(ScreenPoint p, const std::string& line) {
        // Counted before the click, so that a fast reaction is not missed and lines from earlier
        // visits do not satisfy the wait. On the first return to the main menu the count is
        // already 1 from the start, and the wait is for 2.
        int before = game->logCount(line);
        game->click(p);
        ASSERT_TRUE(game->waitForLogCount(line, before + 1, 20.0)) << "after a click at " << p.x << ", " << p.y;
    }
    // Reads the file afresh on each call, so it shows what the game has written up to that moment.
    std::vector<std::string> savedSettings() { return readLines(home.userFolder() + "settings.txt"); }
    void quitFromMainMenu() {
        // The main menu must have finished fading in, or the click is ignored and the process does
        // not end.
        game->click(mainMenuQuit);
        EXPECT_EQ(game->waitForExit(), 0);
        EXPECT_EQ(game->logLines().back(), "Reached end of program");
    }

    // Declared before `game` so that it is destroyed after it: the process object goes first, then
    // the home it was started in.
    TemporaryHome home;
    std::unique_ptr<GameProcess> game;
};

TEST_F(MenuFlowTest, StartsWithTheLoadingScreenAndSettlesOnTheMainMenuWithoutErrors) {
    startWithSettings();
    for (const char* scene :
         {"Loading", "Main Menu", "Settings", "In Game Menu", "Quit", "Surrender", "Help", "Feedback"})
        EXPECT_TRUE(game->logHas(std::string("Finished loading Scene \"") + scene + "\"")) << scene;
    EXPECT_TRUE(game->logHas("Finished transitioning out for Scene \"Loading\""));
    EXPECT_TRUE(game->logHas("Settings were set correctly."));
    EXPECT_EQ(game->logCount("ERROR:"), 0);
    quitFromMainMenu();
    // Looked for only after the process has ended, when the log can grow no further.
    EXPECT_TRUE(game->logHas("Fonts deleted"));
}

TEST_F(MenuFlowTest, SettingsAndFeedbackGoAndComeBackAndBackSavesTheSettings) {
    startWithSettings();
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    EXPECT_TRUE(game->logHas("Settings file saved correctly."));
    EXPECT_EQ(savedSettings().size(), 10u);
    clickAndWait(mainMenuFeedback, "Finished transitioning in for Scene \"Feedback\"");
    clickAndWait(feedbackBack, "Finished transitioning in for Scene \"Main Menu\"");
    EXPECT_TRUE(game->logHas("Finished transitioning out for Scene \"Feedback\""));
    // One for the start, one for the return from Settings and one for the return from Feedback.
    EXPECT_EQ(game->logCount("Finished transitioning in for Scene \"Main Menu\""), 3);
    quitFromMainMenu();
}

// Escape does what the screens' Back buttons do, and opens and closes the in-game menu on the
// star map; on the main menu, which has no way back, it does nothing.
TEST_F(MenuFlowTest, EscapeGoesBackAndOpensAndClosesTheInGameMenu) {
    startWithSettings();
    // Nothing is expected to happen, so there is nothing to wait for here. The check comes after
    // the next click: exactly one fade-out of the main menu, the one that click caused.
    game->key("Escape");
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    EXPECT_EQ(game->logCount("Finished transitioning out for Scene \"Main Menu\""), 1)
        << "Escape on the main menu went somewhere";
    ASSERT_TRUE(game->keyToScene("Escape", "Main Menu"));
    EXPECT_TRUE(game->logHas("Settings file saved correctly.")) << "as Back saves";
    ASSERT_TRUE(game->clickToScene(mainMenuNewGame, "New Game"));
    ASSERT_TRUE(game->keyToScene("Escape", "Main Menu"));
    ASSERT_TRUE(game->clickToScene(mainMenuNewGame, "New Game"));
    ASSERT_TRUE(game->clickToScene(newGamePlay, "Navigation"));
    ASSERT_TRUE(game->keyToScene("Escape", "In Game Menu"));
    ASSERT_TRUE(game->keyToScene("Escape", "Navigation"));
    // Opening the menu a second time shows that closing it left the star map able to react to
    // Escape.
    ASSERT_TRUE(game->keyToScene("Escape", "In Game Menu"));
    EXPECT_EQ(game->logCount("ERROR:"), 0);
    // The in-game menu is open at this point, so the main menu's Quit button cannot be used to end
    // the run.
    ASSERT_TRUE(game->closeWindow());
    EXPECT_EQ(game->waitForExit(), 0);
}

TEST_F(MenuFlowTest, QuitDoesNotRewriteTheSettingsAndClicksDuringATransitionDoNothing) {
    startWithSettings("0.5");
    std::string before = readFile(home.userFolder() + "settings.txt");
    // The second click lands on Quit while the main menu is still fading out: it must not count.
    game->click(mainMenuSettings);
    game->click(mainMenuQuit);
    ASSERT_TRUE(game->waitForLogLine("Finished transitioning in for Scene \"Settings\"", 20.0));
    // -1 means the process was still running when the half second was up.
    EXPECT_EQ(game->waitForExit(0.5), -1) << "the click during the transition quit the game";
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    ASSERT_TRUE(game->logHas("Settings file saved correctly."));
    // Taken after Back has saved, so that the comparison after quitting shows whether Quit itself
    // wrote anything.
    std::string saved = readFile(home.userFolder() + "settings.txt");
    quitFromMainMenu();
    EXPECT_EQ(readFile(home.userFolder() + "settings.txt"), saved);
    EXPECT_EQ(before.substr(0, 40), saved.substr(0, 40));
}

TEST_F(MenuFlowTest, TheMusicSliderStepsByFivePercentAndSurvivesARestart) {
    startWithSettings("0.337");
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    // The slider moves in steps of 0.05: 0.337 is 6.74 steps, which rounds to 7, or 0.35. Opening
    // the screen and going back is enough; the slider is not touched.
    EXPECT_EQ(savedSettings()[1], "0.35") << "0.337 read from the file comes back rounded by the slider";

    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    ScreenPoint from = musicSliderAt(0.35f), to = musicSliderAt(0.62f);
    game->drag(from.x, from.y, to.x, to.y);
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    // The drag ends at 0.62, which is 12.4 steps and rounds to 12, or 0.6.
    EXPECT_EQ(savedSettings()[1], "0.6");
    quitFromMainMenu();

    // Built directly, because startWithSettings would overwrite the file this restart is meant to
    // read. The new process starts before the old object is destroyed, so the first game must
    // already have quit.
    game = std::make_unique<GameProcess>(home);
    ASSERT_TRUE(game->waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    EXPECT_EQ(savedSettings()[1], "0.6");
    quitFromMainMenu();
}

TEST_F(MenuFlowTest, VerticalSyncAndTheDisplayModeSwitchFromTheSettingsScreen) {
    startWithSettings();
    ASSERT_TRUE(game->waitForLogLine("Vertical Sync = true", 20.0));
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    game->click(verticalSyncBox);
    ASSERT_TRUE(game->waitForLogLine("Vertical Sync = false", 20.0)) << "unticking restarts the measurement";

    clickAndWait(settingsDisplayMode, "Toggled windowed mode to windowed.");
    // The third measurement: the first came at the start, the second after unticking the box.
    EXPECT_TRUE(game->waitForLogCount("Vertical Sync = ", 3, 20.0)) << "the toggle is followed by a new measurement";
    game->setWindowed(true);
    game->click(settingsDisplayMode);
    ASSERT_TRUE(game->waitForLogLine("Toggled windowed mode to fullscreen.", 20.0));
    game->setWindowed(false);
    // The measurement that follows the toggle comes once the fullscreen window draws again.
    ASSERT_TRUE(game->waitForLogCount("Vertical Sync = ", 4, 20.0));
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    std::vector<std::string> saved = savedSettings();
    // Both values were 1 in the file written at the start, so this one has been switched away and
    // back while the next changed once.
    EXPECT_EQ(saved[5], "1") << "fullscreen again";
    EXPECT_EQ(saved[6], "0") << "vertical sync off";
    quitFromMainMenu();
}

TEST_F(MenuFlowTest, WithoutAnAudioDeviceTheGameRunsSilentlyAndKeepsTheMusicVolume) {
    startWithSettings("0.337", "no-such-driver");
    EXPECT_EQ(game->logCount("ERROR: Couldn't SDL_INIT_AUDIO error = "), 1);
    // Together with the line above, this makes the audio failure the only error in the log.
    EXPECT_EQ(game->logCount("ERROR:"), 1);
    EXPECT_EQ(game->logCount("Music loaded"), 0);
    EXPECT_EQ(game->logCount("Sound loaded"), 0);
    clickAndWait(mainMenuSettings, "Finished transitioning in for Scene \"Settings\"");
    clickAndWait(settingsBack, "Finished transitioning in for Scene \"Main Menu\"");
    EXPECT_EQ(savedSettings()[1], "0.35");
    quitFromMainMenu();
    // Read after the exit: a mixer that was never opened must not be closed either.
    EXPECT_EQ(game->logCount("Mix_CloseAudio"), 0);
    EXPECT_EQ(game->logCount("SDL mixer deallocated"), 0);
}

// "Ok" hands the feedback page to the desktop's opener, here a stand-in on PATH that writes
// down the one argument it was given.
TEST_F(MenuFlowTest, OkOnTheFeedbackScreenOpensTheFeedbackPage) {
    std::string opener = home.path() + "/bin";
    mkdir(opener.c_str(), 0755);
    // printf repeats its format for each argument, so every argument gets a line of its own and
    // one split in two would not match the expected single line.
    std::ofstream(opener + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << home.path() << "/opened.txt\"\n";
    // A file made by ofstream has no execute permission, and without it the script could not be
    // run from PATH.
    chmod((opener + "/xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    // The script's folder comes first, so it is found ahead of any xdg-open installed on the
    // machine. The rest of PATH stays available, with a plain default if the variable is unset.
    startWithSettings("1", "dummy", {"PATH=" + opener + ":" + (path ? path : "/usr/bin:/bin")});
    clickAndWait(mainMenuFeedback, "Finished transitioning in for Scene \"Feedback\"");
    game->click(feedbackOk);
    EXPECT_EQ(waitForLines(home.path() + "/opened.txt"), std::vector<std::string>{VELMORA_FEEDBACK_PAGE});
    // Ok leaves the feedback screen open, so Back is still needed to reach the main menu.
    clickAndWait(feedbackBack, "Finished transitioning in for Scene \"Main Menu\"");
    quitFromMainMenu();
}
}
