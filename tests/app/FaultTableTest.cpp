#include "support/GameProcess.h"
#include "support/ProgramCopy.h"

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The game under faults: damaged or missing data, a per-user folder it cannot write, a full
// disk, the window minimised or toggled, no audio device, a stalled process and SIGTERM at
// awkward moments. Each row names what the player sees and what the log says; every row
// ends with the whole shutdown and exit code 0.
namespace {
using namespace screen;

const std::string mainMenuShown = "Finished transitioning in for Scene \"Main Menu\"";
const std::string savedLine = "Settings file saved correctly.";
const std::string endLine = "Reached end of program";
const uid_t unprivilegedUser = 65534;  // nobody: permissions hold for it, unlike for root

std::string shown(const std::string& scene) { return "Finished transitioning in for Scene \"" + scene + "\""; }

// Settings of a player past the tutorial: difficulty 4 on the second map (the first one
// always plays Beginner 1 with its tutorial), fullscreen. Its first point lies where the
// first map's does.
const std::string moderateSettings = settingsHeader() + "\n1\n1\n4\n1\n1\n1\n0\n0\n\n";

// What a row's run shares between its preparation and its play.
struct FaultRun {
    TemporaryHome home;
    std::unique_ptr<ProgramCopy> program;
    GameProcess::Options options;
    bool hasLog = true;

    ProgramCopy& copyProgram(ProgramCopy::Data data = ProgramCopy::Data::Copied) {
        program = std::make_unique<ProgramCopy>(data);
        options.executable = program->executable();
        return *program;
    }
    std::string settingsPath() const { return home.userFolder() + "settings.txt"; }
    void writeSettings(const std::string& text) const {
        mkdir((home.path() + "/Documents").c_str(), 0755);
        mkdir(home.userFolder().c_str(), 0755);
        std::ofstream(settingsPath()) << text;
    }
};

struct FaultRow {
    std::string name;
    std::string playerSees;
    std::string logSays;
    std::string expectedLine;  // a log line starting so must be there; empty: none to look for
    std::function<void(FaultRun&)> prepare;
    std::function<void(GameProcess&, FaultRun&)> play;  // drives the game and has it end
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

// --- The player's moves -------------------------------------------------------------------

void clickAndWait(GameProcess& game, ScreenPoint p, const std::string& scene) {
    ASSERT_TRUE(game.clickToScene(p, scene)) << "no " << scene << " after a click";
}

void reachMainMenu(GameProcess& game) { ASSERT_TRUE(game.waitForLogLine(mainMenuShown, 90.0)) << "no main menu"; }

// Main menu, New Game, Play, the first point's card and its Play: the warp into the round
// has begun once the star map has faded out.
void startRound(GameProcess& game) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, mainMenuNewGame, "New Game"));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, newGamePlay, "Navigation"));
    game.moveTo(firstMapStart);
    game.click(hoverCardPlay);
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning out for Scene \"Navigation\"", 30.0)) << "no warp out";
}

void enterRound(GameProcess& game) {
    ASSERT_NO_FATAL_FAILURE(startRound(game));
    ASSERT_TRUE(game.waitForLogLine(shown("Combat"), 30.0)) << "no round";
}

void settingsAndBack(GameProcess& game) {
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, mainMenuSettings, "Settings"));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, settingsBack, "Main Menu"));
}

// The log's error lines, for failure messages.
std::string errorLines(const GameProcess& game) {
    std::string text;
    for (const std::string& line : game.logLines())
        if (line.rfind("ERROR:", 0) == 0)
            text += "\n  " + line;
    return text;
}

void closeWindow(GameProcess& game) { ASSERT_TRUE(game.closeWindow()) << "no window to close"; }

// --- Damaged data -------------------------------------------------------------------------

enum class Spoil { Missing, Empty, Truncated, Garbage };

// Missing: removed. Empty: no bytes. Truncated: the first half, at most 8 KiB (a music track
// then ends within a second). Garbage: as many bytes of noise from a fixed seed.
void spoil(const std::string& path, Spoil how) {
    std::string bytes = readFile(path);
    if (how == Spoil::Missing) {
        std::remove(path.c_str());
        return;
    }
    if (how == Spoil::Empty)
        bytes.clear();
    if (how == Spoil::Truncated)
        bytes.resize(std::min<std::size_t>(bytes.size() / 2, 8192));
    if (how == Spoil::Garbage) {
        std::mt19937 noise(7);
        for (char& byte : bytes)
            byte = static_cast<char>(noise() & 0xff);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A kind of data file, the files of it that a row spoils, and the line the log gives for each
// way of spoiling them (in the order of Spoil).
struct DataKind {
    const char* name;
    std::vector<std::string> files;  // below Data
    const char* playerSees;
    std::array<std::string, 4> lines;
};

std::vector<DataKind> dataKinds() {
    const std::string font = "Brindlewick 0.17 - Size 26";
    auto same = [](const std::string& line) { return std::array<std::string, 4>{line, line, line, line}; };
    const std::string noGlyphs = "ERROR: No glyphs read from .fnt filename = \"" + font + ".fnt\"";
    const std::string noMusic = "ERROR: SDL mixer couldn't load music filename = \"Velmora - Track 1.ogg\"";
    return {
        {"Picture",
         {"Images/Button Large Long Not Hilighted Blue.png"},
         "the main menu's long buttons without their frame until hovered; they still work",
         same("ERROR: LodePNG error filename = \"Button Large Long Not Hilighted Blue.png\" error = ")},
        {"FontDescription",
         {"Fonts/" + font + ".fnt"},
         "no text in the smallest font, or only some of its letters",
         {"ERROR: Couldn't open .fnt filename = \"" + font + ".fnt\"", noGlyphs,
          "ERROR: Glyphs missing from .fnt filename = \"" + font + ".fnt\", ", noGlyphs}},
        {"FontPicture",
         {"Images/" + font + ".png"},
         "no text in the smallest font",
         same("ERROR: LodePNG error filename = \"" + font + ".png\" error = ")},
        {"Sound",
         {"Sounds/Button Click.ogg"},
         "buttons that click silently",
         same("ERROR: SDL mixer couldn't load sound filename = \"Button Click.ogg\"")},
        {"Music",
         {"Music/Velmora - Track 1.ogg", "Music/Velmora - Track 2.ogg", "Music/Velmora - Track 3.ogg"},
         "no music, or each track's first moment one after the other",
         {noMusic, noMusic, "Music loaded correctly name = \"Velmora - Track 1.ogg\"", noMusic}},
    };
}

const char* spoilName(Spoil how) {
    switch (how) {
    case Spoil::Missing: return "Missing";
    case Spoil::Empty: return "Empty";
    case Spoil::Truncated: return "Truncated";
    case Spoil::Garbage: return "Garbage";
    }
    return "";
}

// The menus still lead somewhere: Settings and Back (a save) and the main menu again.
void playMenus(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(game));
    EXPECT_TRUE(game.logHas(savedLine));
    closeWindow(game);
}

std::vector<FaultRow> dataRows() {
    std::vector<FaultRow> rows;
    rows.push_back({"NoDataFolder", "a black screen: no picture, text, sound or music; the window closes as usual",
                    "an error line for every picture, the four fonts, every sound and the three tracks",
                    "ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 47.fnt\"",
                    [](FaultRun& run) { run.copyProgram(ProgramCopy::Data::Missing); },
                    [](GameProcess& game, FaultRun&) {
                        ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
                        for (const char* line :
                             {"ERROR: LodePNG error filename = \"Image Hud Generic Blue.png\" error = "
                              "failed to open file for reading",
                              "ERROR: SDL mixer couldn't load sound filename = \"Button Click.ogg\"",
                              "ERROR: SDL mixer couldn't load music filename = \"Velmora - Track 3.ogg\""})
                            EXPECT_GE(game.logCount(line), 1) << line;
                        closeWindow(game);
                    }});
    for (const DataKind& kind : dataKinds())
        for (Spoil how : {Spoil::Missing, Spoil::Empty, Spoil::Truncated, Spoil::Garbage}) {
            const std::string& line = kind.lines[static_cast<std::size_t>(how)];
            std::vector<std::string> files = kind.files;
            rows.push_back({std::string(kind.name) + spoilName(how), kind.playerSees, line, line,
                            [files, how](FaultRun& run) {
                                ProgramCopy& program = run.copyProgram();
                                for (const std::string& file : files)
                                    spoil(program.dataFile(file), how);
                            },
                            playMenus});
        }
    return rows;
}

// --- The per-user folder and the disk -----------------------------------------------------

int chownEntry(const char* path, const struct stat*, int, struct FTW*) {
    return lchown(path, unprivilegedUser, unprivilegedUser);
}

bool haveUnprivilegedLauncher() { return access("/usr/bin/setpriv", X_OK) == 0; }

// Watches a folder for a file being removed or renamed away.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : fd(inotify_init1(IN_NONBLOCK)) {
        if (fd >= 0)
            inotify_add_watch(fd, folder.c_str(), IN_DELETE | IN_MOVED_FROM);
    }
    ~FolderWatch() {
        if (fd >= 0)
            close(fd);
    }
    // Waits for `name` to go; "deleted", "renamed", or "" when the game ended first or the
    // time ran out.
    std::string waitForGone(const std::string& name, GameProcess& game, double timeoutSeconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (fd >= 0 && std::chrono::steady_clock::now() < deadline && game.waitForExit(0.0) == -1) {
            pollfd ready{fd, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            ssize_t length = read(fd, buffer, sizeof(buffer));
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name)
                    return event->mask & IN_DELETE ? "deleted" : "renamed";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return "";
    }

private:
    int fd;
};

void setFileSizeLimit(pid_t pid, rlim_t bytes) {
    rlimit limit{};
    prlimit(pid, RLIMIT_FSIZE, nullptr, &limit);
    limit.rlim_cur = bytes;
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
}

// On the settings screen the disk fills up (a file-size limit of 16 bytes on the game, as
// `ulimit -f` sets, so that the settings write fails after its first bytes); Back saves.
// Lines logged while the limit holds are lost too, so it is lifted once the save is over.
void playFullDisk(GameProcess& game, FaultRun& run) {
    std::string before = readFile(run.settingsPath());
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, mainMenuSettings, "Settings"));
    FolderWatch watch(run.home.userFolder());
    ASSERT_NO_FATAL_FAILURE(setFileSizeLimit(game.pid(), 16));
    game.click(settingsBack);
    std::string gone = watch.waitForGone("settings.txt.tmp", game, 30.0);
    if (game.waitForExit(0.0) == -1)
        setFileSizeLimit(game.pid(), RLIM_INFINITY);
    ASSERT_EQ(gone, "deleted") << "the failed save must remove its temporary file; exit code " << game.waitForExit(0.0)
                               << " (128 + 25 is SIGXFSZ)";
    EXPECT_EQ(readFile(run.settingsPath()), before) << "the old settings file changed";
    EXPECT_FALSE(fileExists(run.settingsPath() + ".tmp"));
    ASSERT_TRUE(game.waitForLogCount(mainMenuShown, 2, 30.0));
    EXPECT_EQ(game.logCount(savedLine), 0);
    // With room on the disk again the next save works.
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(game));
    EXPECT_EQ(game.logCount(savedLine), 1);
    EXPECT_EQ(readLines(run.settingsPath()).size(), 10u);
    closeWindow(game);
}

// The per-user folder belongs to an ordinary user who may not write into it, while its Logs
// folder stays writable: settings screen and Back, then a round (both save).
void prepareReadOnlyFolder(FaultRun& run) {
    if (!haveUnprivilegedLauncher())
        GTEST_SKIP() << "no setpriv to run the game as an ordinary user";
    run.writeSettings(moderateSettings);
    mkdir((run.home.userFolder() + "Logs").c_str(), 0755);
    ProgramCopy& program = run.copyProgram();
    chmod(program.folder().c_str(), 0755);
    nftw(run.home.path().c_str(), chownEntry, 16, FTW_PHYS);
    chmod(run.home.userFolder().c_str(), 0555);
    run.options.launcher = {"setpriv", "--reuid=" + std::to_string(unprivilegedUser),
                            "--regid=" + std::to_string(unprivilegedUser), "--clear-groups"};
}

void playReadOnlyFolder(GameProcess& game, FaultRun& run) {
    std::string before = readFile(run.settingsPath());
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(game));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, mainMenuNewGame, "New Game"));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, newGamePlay, "Navigation"));
    game.moveTo(firstMapStart);
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, hoverCardPlay, "Combat"));
    closeWindow(game);
    ASSERT_EQ(game.waitForExit(60.0), 0);
    EXPECT_EQ(game.logCount(savedLine), 0);
    EXPECT_EQ(readFile(run.settingsPath()), before) << "the settings file changed";
    EXPECT_FALSE(fileExists(run.settingsPath() + ".tmp"));
}

// Documents/Velmora is a file: no log, no settings. The only sign of life is the main
// menu's Quit button, pressed until it works.
void playUserFolderIsAFile(GameProcess& game, FaultRun& run) {
    auto deadline = deadlineIn(90);
    while (game.waitForExit(0.3) == -1 && std::chrono::steady_clock::now() < deadline)
        game.click(mainMenuQuit);
    EXPECT_EQ(readFile(run.home.path() + "/Documents/Velmora"), "not a folder\n");
    EXPECT_FALSE(fileExists(run.program->folder() + "Logs"));
}

// --- The window, the audio device and the process -----------------------------------------

// Minimised while the ships warp in; the round comes on screen behind the icon, and after
// the restore orders and the top HUD's menu work.
void playMinimised(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(startRound(game));
    ASSERT_TRUE(game.setMinimised(true));
    ASSERT_TRUE(game.waitForLogLine(shown("Combat"), 30.0)) << "the game stood still while minimised";
    ASSERT_TRUE(game.setMinimised(false));
    orderBothGroupsToAttack(game);
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, topHudMenu, "In Game Menu"));
    // A fullscreen window that loses the focus asks to be iconified; the test display has no
    // window manager to do it, and the window system says so.
    const std::string noManager = "ERROR: GLFW Error: X11: Iconification of full screen windows requires a WM";
    EXPECT_EQ(game.logCount("ERROR:"), game.logCount(noManager)) << errorLines(game);
    closeWindow(game);
}

// Ten presses of the display-mode button, each as soon as the last one took effect.
void playFullscreenToggles(GameProcess& game, FaultRun& run) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, mainMenuSettings, "Settings"));
    for (int toggle = 1; toggle <= 10; ++toggle) {
        bool toWindowed = toggle % 2 == 1;
        std::string line = toWindowed ? "Toggled windowed mode to windowed." : "Toggled windowed mode to fullscreen.";
        int before = game.logCount(line);
        game.click(settingsDisplayMode);
        ASSERT_TRUE(game.waitForLogCount(line, before + 1, 20.0)) << "toggle " << toggle;
        game.setWindowed(toWindowed);
    }
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, settingsBack, "Main Menu"));
    EXPECT_EQ(readLines(run.settingsPath()).at(5), "1") << "fullscreen after ten toggles";
    EXPECT_EQ(game.logCount("ERROR:"), 0) << errorLines(game);
    closeWindow(game);
}

void playWithoutAudio(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(enterRound(game));
    orderBothGroupsToAttack(game);
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, topHudMenu, "In Game Menu"));
    EXPECT_EQ(game.logCount("ERROR:"), 1) << errorLines(game);
    EXPECT_EQ(game.logCount("Sound loaded"), 0);
    closeWindow(game);
    ASSERT_EQ(game.waitForExit(60.0), 0);
    EXPECT_EQ(game.logCount("Mix_CloseAudio"), 0);
}

// The process stops for ten seconds just as the ships' warp-in begins, about four seconds
// of transition. Were the whole stall one step, the rest of the transition would pass in
// as many frames as it has steps; with steps of at most 50 ms it still takes seconds.
void playStall(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(startRound(game));
    kill(game.pid(), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    auto resumed = std::chrono::steady_clock::now();
    kill(game.pid(), SIGCONT);
    ASSERT_TRUE(game.waitForLogLine(shown("Combat"), 30.0));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - resumed).count();
    EXPECT_GT(seconds, 2.5) << "the warp-in jumped ahead after the stall";
    orderBothGroupsToAttack(game);
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, topHudMenu, "In Game Menu"));
    closeWindow(game);
}

void playTerminatedInRound(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(enterRound(game));
    orderBothGroupsToAttack(game);
    kill(game.pid(), SIGTERM);
    ASSERT_EQ(game.waitForExit(60.0), 0);
    EXPECT_TRUE(game.logHas("Main game loop stopped"));
    EXPECT_TRUE(game.logHas("glfwTerminate successful"));
}

void playTerminatedInTransition(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(startRound(game));
    kill(game.pid(), SIGTERM);
    ASSERT_EQ(game.waitForExit(60.0), 0);
    EXPECT_EQ(game.logCount(shown("Combat")), 0) << "the signal came after the transition";
    EXPECT_TRUE(game.logHas("Main game loop stopped"));
    EXPECT_TRUE(game.logHas("SDL_Quit successful"));
}

std::vector<FaultRow> runtimeRows() {
    auto moderate = [](FaultRun& run) { run.writeSettings(moderateSettings); };
    return {
        {"DocumentsFolderIsAFile", "the game as usual; its settings are kept beside the executable",
         "the usual log, written beside the executable", "Settings file saved correctly.",
         [](FaultRun& run) {
             std::ofstream(run.home.path() + "/Documents") << "not a folder\n";
             ProgramCopy& program = run.copyProgram();
             run.options.logFile = program.folder() + "Logs/Log Newest.log";
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             EXPECT_EQ(readLines(run.program->folder() + "settings.txt").size(), 10u);
             EXPECT_EQ(readFile(run.home.path() + "/Documents"), "not a folder\n");
         }},
        {"UserFolderIsAFile", "the game as usual, but nothing is kept: no settings are saved",
         "nothing: there is no folder for the log", "",
         [](FaultRun& run) {
             mkdir((run.home.path() + "/Documents").c_str(), 0755);
             std::ofstream(run.home.path() + "/Documents/Velmora") << "not a folder\n";
             run.copyProgram();
             run.hasLog = false;
         },
         playUserFolderIsAFile},
        {"UserFolderReadOnly", "the game as usual with the saved choices; later choices are not kept",
         "\"Settings file loaded.\" and no save line", "Settings file loaded.", prepareReadOnlyFolder,
         playReadOnlyFolder},
        {"DiskFullWhileSaving", "nothing: the settings screen closes as usual; the old settings stay",
         "no save line for the failed save; the next one is logged", "Settings file loaded.",
         [](FaultRun& run) { run.writeSettings(moderateSettings); }, playFullDisk},
        {"MinimisedDuringARound", "the round, as it was, once the window comes back",
         "no error but the window system's word that iconifying needs a window manager", "", moderate, playMinimised},
        {"TenFullscreenToggles", "the screen flips ten times and the settings screen works in the end",
         "ten toggle lines, no error", "Toggled windowed mode to windowed.", moderate, playFullscreenToggles},
        {"NoAudioDevice", "a silent game", "\"ERROR: Couldn't SDL_INIT_AUDIO error = \" and no mixer lines",
         "ERROR: Couldn't SDL_INIT_AUDIO error = ",
         [](FaultRun& run) {
             run.writeSettings(moderateSettings);
             run.options.audioDriver = "no-such-driver";
         },
         playWithoutAudio},
        {"TenSecondStall", "the warp-in goes on where it stopped", "nothing about the stall", "", moderate, playStall},
        {"SigtermDuringARound", "the window closes", "the whole shutdown", "Main game loop stopped", moderate,
         playTerminatedInRound},
        {"SigtermDuringATransition", "the window closes during the warp-in", "the whole shutdown",
         "Main game loop stopped", moderate, playTerminatedInTransition},
    };
}

std::vector<FaultRow> allRows() {
    std::vector<FaultRow> rows = dataRows();
    std::vector<FaultRow> runtime = runtimeRows();
    rows.insert(rows.end(), runtime.begin(), runtime.end());
    return rows;
}

class FaultTableTest : public ::testing::TestWithParam<FaultRow> {};

TEST_P(FaultTableTest, GameGoesOnAndEndsCleanly) {
    const FaultRow& row = GetParam();
    RecordProperty("playerSees", row.playerSees);
    RecordProperty("logSays", row.logSays);
    SCOPED_TRACE("player sees: " + row.playerSees + "; log says: " + row.logSays);
    FaultRun run;
    if (row.prepare)
        row.prepare(run);
    if (IsSkipped() || HasFatalFailure())
        return;
    GameProcess game(run.home, run.options);
    row.play(game, run);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(game.waitForExit(60.0), 0) << "exit code (128 + the signal that ended it)";
    if (!run.hasLog)
        return;
    if (!row.expectedLine.empty()) {
        EXPECT_GE(game.logCount(row.expectedLine), 1) << "no log line: " << row.expectedLine;
    }
    std::vector<std::string> lines = game.logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), endLine);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTableTest, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return info.param.name; });
}
