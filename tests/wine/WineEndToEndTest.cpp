#include "support/GameProcess.h"
#include "wine/WinePrefix.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

// The Windows edition as a player meets it, under Wine on a private Xvfb: the installer run
// silently, the installed game played by mouse through a whole game and restarted, the
// uninstaller; and the zip's game under the faults whose behaviour must match the Linux build.
namespace {
using namespace screen;

const std::string mainMenuShown = "Finished transitioning in for Scene \"Main Menu\"";
const std::string uninstallKey = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora";
const std::string startMenuShortcut = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Velmora\\Velmora.lnk";

bool waitUntil(const std::function<bool()>& condition, double timeoutSeconds = 60.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void copyFile(const std::string& from, const std::string& to) {
    std::ofstream(to, std::ios::binary) << std::ifstream(from, std::ios::binary).rdbuf();
}

// The game at a path of this machine, started through Wine in the prefix.
GameProcess::Options underWine(const WinePrefix& wine, const std::string& executable) {
    GameProcess::Options options;
    options.launcher = {wine64Loader};
    options.executable = executable;
    options.environment = wine.environment();
    return options;
}

// The point's card opens once the game has seen the pointer near the point. Wine merges the
// pointer moves that reach the game between two of its frames into the last one, so a pointer
// that went on to the card's Play button at once may never have been seen on the point: it
// stays there until the card is drawn (its borders and captions brighten the card's place).
// Should the click still find no card, it changes nothing and the pointer comes again. Once
// the star map has gone (its transition out finished), the click was taken: on a loaded
// machine the round's transition in may then take longer, and a further click would only land
// on the round.
bool playFirstPoint(GameProcess& game) {
    const std::string mapGone = "Finished transitioning out for Scene \"Navigation\"";
    const std::string roundShown = "Finished transitioning in for Scene \"Combat\"";
    const int gone = game.logCount(mapGone), shown = game.logCount(roundShown);
    // The card's place around the point, and how many of its pixels the card brightens at
    // least (about 3,900; the stars there, about 300).
    const ScreenPoint cardFrom{-330, 63}, cardTo{8, -63};
    const int cardBrightPixels = 1000;
    const int withoutCard = game.brightPixels(cardFrom, cardTo);
    for (int attempt = 0; attempt < 5; ++attempt) {
        game.moveTo(firstMapStart);
        waitUntil([&] { return game.brightPixels(cardFrom, cardTo) > withoutCard + cardBrightPixels; }, 10.0);
        game.click(hoverCardPlay);
        if (game.waitForLogCount(mapGone, gone + 1, 10.0))
            return game.waitForLogCount(roundShown, shown + 1, 120.0);
    }
    return false;
}

void quitFromMainMenu(GameProcess& game) {
    game.click(mainMenuQuit);
    EXPECT_EQ(game.waitForExit(60.0), 0);
    EXPECT_EQ(game.logLines().back(), "Reached end of program");
}

TEST(WineInstallerTest, InstallsPlaysAWholeGameKeepsTheVolumeAndUninstallsKeepingTheSettings) {
    TemporaryHome home;
    WinePrefix wine(home);
    ASSERT_TRUE(wine.ready()) << wine.problem();
    copyFile(VELMORA_WINDOWS_INSTALLER, wine.unixPath("C:\\velmora-setup.exe"));
    const std::string folder = "C:\\Games\\Velmora Space Game";
    ASSERT_EQ(wine.runCommandLine("C:\\velmora-setup.exe /S /D=" + folder), 0);
    const std::string installed = wine.unixPath(folder);
    ASSERT_TRUE(waitUntil([&] { return fileExists(installed + "/Uninstall.exe"); })) << installed;
    EXPECT_TRUE(fileExists(installed + "/Data/Images/Ship Group 1.png"));
    EXPECT_TRUE(fileExists(wine.unixPath(startMenuShortcut)));
    EXPECT_EQ(wine.registryValue(uninstallKey, "DisplayName"), "Velmora");
    EXPECT_EQ(wine.registryValue(uninstallKey, "UninstallString"), "\"" + folder + "\\Uninstall.exe\"");

    const GameProcess::Options options = underWine(wine, installed + "/velmora.exe");
    {
        GameProcess game(home, options);
        ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 120.0)) << readFile(newestLog(home));
        std::vector<std::string> lines = game.logLines();
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[0], "Velmora Log File  Version 1.0.1");
        EXPECT_EQ(lines[2], "OS: Windows 10 or Newer");
        EXPECT_EQ(lines[3].rfind("Processor: ", 0), 0u);
        EXPECT_EQ(lines[4].rfind("Ram: ", 0), 0u);
        EXPECT_EQ(lines[6], "Found file path of program.  Absolute path to folder is being used.");
        for (const char* line : {"GLFW window created correctly", "glad loaded correctly", "SDL_INIT_AUDIO Successful",
                                 "SDL Using audio driver = dummy"})
            EXPECT_TRUE(game.logHas(line)) << line;

        ASSERT_TRUE(game.clickToScene(mainMenuNewGame, "New Game"));
        ASSERT_TRUE(game.clickToScene(newGamePlay, "Navigation"));
        ASSERT_TRUE(playFirstPoint(game));
        orderBothGroupsToAttack(game);
        ASSERT_TRUE(game.clickToScene(topHudMenu, "In Game Menu"));
        ASSERT_TRUE(game.clickToScene(inGameSurrender, "Surrender"));
        ASSERT_TRUE(game.clickToScene(surrenderConfirm, "Defeat"));
        ASSERT_TRUE(game.clickToScene(defeatNext, "New Game"));
        ASSERT_TRUE(game.clickToScene(newGameBack, "Main Menu"));

        ASSERT_TRUE(game.clickToScene(mainMenuSettings, "Settings"));
        ScreenPoint from = musicSliderAt(1.0f), to = musicSliderAt(0.6f);
        game.drag(from.x, from.y, to.x, to.y);
        ASSERT_TRUE(game.clickToScene(settingsBack, "Main Menu"));
        EXPECT_EQ(readLines(home.userFolder() + "settings.txt")[1], "0.6");
        EXPECT_EQ(game.logCount("ERROR:"), 0);
        quitFromMainMenu(game);
    }
    {
        GameProcess game(home, options);
        ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 120.0));
        EXPECT_TRUE(game.logHas("Settings were set correctly."));
        ASSERT_TRUE(game.clickToScene(mainMenuSettings, "Settings"));
        ASSERT_TRUE(game.clickToScene(settingsBack, "Main Menu"));
        EXPECT_EQ(readLines(home.userFolder() + "settings.txt")[1], "0.6") << "the slider showed the saved volume";
        EXPECT_EQ(game.logCount("ERROR:"), 0);
        quitFromMainMenu(game);
    }

    // The uninstaller copies itself away and removes the program from there.
    ASSERT_EQ(wine.run({installed + "/Uninstall.exe", "/S"}), 0);
    EXPECT_TRUE(waitUntil([&] { return !fileExists(installed + "/velmora.exe"); }));
    EXPECT_TRUE(waitUntil([&] { return !fileExists(wine.unixPath(startMenuShortcut)); }));
    EXPECT_EQ(wine.registryValue(uninstallKey, "DisplayName"), "");
    EXPECT_EQ(readLines(home.userFolder() + "settings.txt")[1], "0.6") << "the player's settings stay";
    EXPECT_TRUE(fileExists(home.userFolder() + "Logs/Log Newest.log"));
}

// The zip unpacked into a folder of the prefix, as a player unpacks it, then changed by the row.
struct UnpackedGame {
    std::string folder;  // this machine's path of the Velmora folder, ending in "/"
};

struct WineFaultRow {
    std::string name;
    std::string zipFolder;  // the Windows folder the zip is unpacked into
    std::function<void(const TemporaryHome&, const UnpackedGame&, GameProcess::Options&)> prepare;
    std::vector<std::string> expectedLines;  // prefixes of lines the log must have
    std::function<void(GameProcess&, const TemporaryHome&, const UnpackedGame&)> play;
};

void settingsAndBack(GameProcess& game) {
    ASSERT_TRUE(game.clickToScene(mainMenuSettings, "Settings"));
    ASSERT_TRUE(game.clickToScene(settingsBack, "Main Menu"));
}

std::vector<WineFaultRow> faultRows() {
    return {
        {"GarbledSettingsFile",
         "C:\\Velmora",
         [](const TemporaryHome& home, const UnpackedGame&, GameProcess::Options&) {
             mkdir(home.userFolder().c_str(), 0755);
             std::ofstream(home.userFolder() + "settings.txt") << "Velmora Settings File  Version 1.0.1\nloud\n";
         },
         {"ERROR: Exception thrown couldn't load the settings file"},
         [](GameProcess& game, const TemporaryHome& home, const UnpackedGame&) {
             ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 120.0));
             EXPECT_FALSE(game.logHas("Settings were set correctly."));
             settingsAndBack(game);
             EXPECT_EQ(readLines(home.userFolder() + "settings.txt").size(), 10u) << "Back writes a whole file";
         }},
        {"NoDataFolder",
         "C:\\Velmora",
         [](const TemporaryHome&, const UnpackedGame& game, GameProcess::Options&) {
             removeTree(game.folder + "Data");
         },
         {"ERROR: LodePNG error filename = ", "ERROR: Couldn't open .fnt filename = ",
          "ERROR: SDL mixer couldn't load sound filename = ", "ERROR: SDL mixer couldn't load music filename = "},
         [](GameProcess& game, const TemporaryHome&, const UnpackedGame&) {
             ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 120.0));
             ASSERT_TRUE(game.closeWindow());
         }},
        // Letters beyond ASCII in the program folder, which is also the per-user folder here:
        // pictures, fonts, sounds, music, the log and the settings all go through that path.
        {"DocumentsIsAFileInAFolderOfAccentedLetters",
         "C:\\Spiele f\xc3\xbcr Zo\xc3\xab",
         [](const TemporaryHome& home, const UnpackedGame& game, GameProcess::Options& options) {
             rmdir((home.path() + "/Documents").c_str());
             std::ofstream(home.path() + "/Documents") << "not a folder\n";
             options.logFile = game.folder + "Logs/Log Newest.log";
         },
         {"Texture loaded correctly name = ", "Opened .fnt file name = ", "Music loaded correctly name = ",
          "Sound loaded correctly name = ", "Settings file saved correctly."},
         [](GameProcess& game, const TemporaryHome& home, const UnpackedGame& unpacked) {
             ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 120.0));
             settingsAndBack(game);
             EXPECT_EQ(readLines(unpacked.folder + "settings.txt").size(), 10u);
             EXPECT_EQ(readFile(home.path() + "/Documents"), "not a folder\n");
             EXPECT_EQ(game.logCount("ERROR:"), 0);
         }},
    };
}

void PrintTo(const WineFaultRow& row, std::ostream* out) { *out << row.name; }

class WineFaultTest : public ::testing::TestWithParam<WineFaultRow> {};

TEST_P(WineFaultTest, TheZipsGameGoesOnAsOnLinuxAndEndsCleanly) {
    const WineFaultRow& row = GetParam();
    TemporaryHome home;
    WinePrefix wine(home);
    ASSERT_TRUE(wine.ready()) << wine.problem();
    const std::string target = wine.unixPath(row.zipFolder);
    ASSERT_EQ(runCommand({VELMORA_CMAKE_COMMAND, "-E", "make_directory", target}, environmentWith({})), 0);
    ASSERT_EQ(runCommand({VELMORA_CMAKE_COMMAND, "-E", "chdir", target, VELMORA_CMAKE_COMMAND, "-E", "tar", "xf",
                          VELMORA_WINDOWS_ZIP},
                         environmentWith({})),
              0);
    UnpackedGame unpacked{target + "/Velmora/"};
    ASSERT_TRUE(fileExists(unpacked.folder + "velmora.exe"));
    GameProcess::Options options = underWine(wine, unpacked.folder + "velmora.exe");
    row.prepare(home, unpacked, options);
    GameProcess game(home, options);
    row.play(game, home, unpacked);
    if (HasFatalFailure())
        return;
    if (game.waitForExit(0.0) == -1)
        game.click(mainMenuQuit);
    EXPECT_EQ(game.waitForExit(60.0), 0);
    for (const std::string& line : row.expectedLines)
        EXPECT_GE(game.logCount(line), 1) << "no log line: " << line;
    EXPECT_EQ(game.logLines().back(), "Reached end of program");
}

INSTANTIATE_TEST_SUITE_P(Faults, WineFaultTest, ::testing::ValuesIn(faultRows()),
                         [](const ::testing::TestParamInfo<WineFaultRow>& info) { return info.param.name; });
}
