#include "platform/Log.h"
#include "support/GameProcess.h"
#include "support/PngBytes.h"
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
#include <sstream>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The game under faults: damaged or missing data, files that are FIFOs, devices or links,
// pictures too large to hold, a per-user folder it cannot write, a full disk, a second copy,
// the window minimised, unmapped, resized beyond reason or destroyed, the X server gone, no
// audio device, a stalled process and signals at awkward moments. Each row names what the
// player sees and what the log says; every row ends with the whole shutdown, exit code 0, a
// settings file that still loads, and less than 1 GiB of memory used at any time.
namespace {
using namespace screen;

const std::string mainMenuShown = "Finished transitioning in for Scene \"Main Menu\"";
const std::string savedLine = "Settings file saved correctly.";
const std::string endLine = "Reached end of program";
const uid_t unprivilegedUser = 65534;  // nobody: permissions hold for it, unlike for root
const long memoryLimitKilobytes = 1L << 20;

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

// The game ended from outside runs its whole shutdown.
void expectWholeShutdown(GameProcess& game) {
    ASSERT_EQ(game.waitForExit(60.0), 0);
    for (const char* line : {"Main game loop stopped", "SDL_Quit successful", "glfwTerminate successful"})
        EXPECT_TRUE(game.logHas(line)) << line;
}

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
    // Waits for a file whose name starts with `prefix` to go; "deleted", "renamed", or "" when
    // the game ended first or the time ran out.
    std::string waitForGone(const std::string& prefix, GameProcess& game, double timeoutSeconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (fd >= 0 && std::chrono::steady_clock::now() < deadline && game.waitForExit(0.0) == -1) {
            pollfd ready{fd, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            ssize_t length = read(fd, buffer, sizeof(buffer));
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0)
                    return event->mask & IN_DELETE ? "deleted" : "renamed";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return "";
    }

private:
    int fd;
};

// Whether a temporary file of a settings save is left in the folder.
bool temporaryFileLeft(const std::string& folder) {
    for (const std::string& name : folderEntries(folder))
        if (name.rfind("settings.txt.tmp", 0) == 0)
            return true;
    return false;
}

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
    std::string gone = watch.waitForGone("settings.txt.tmp", game, 30.0);  // its name goes on
    if (game.waitForExit(0.0) == -1)
        setFileSizeLimit(game.pid(), RLIM_INFINITY);
    ASSERT_EQ(gone, "deleted") << "the failed save must remove its temporary file; exit code " << game.waitForExit(0.0)
                               << " (128 + 25 is SIGXFSZ)";
    EXPECT_EQ(readFile(run.settingsPath()), before) << "the old settings file changed";
    EXPECT_FALSE(temporaryFileLeft(run.home.userFolder()));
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
    EXPECT_FALSE(temporaryFileLeft(run.home.userFolder()));
}

// The user-dirs file names a documents folder that exists but that the player (an ordinary
// user) may not write: the game keeps its log and settings beside the executable instead.
void prepareDocumentsNotWritable(FaultRun& run) {
    if (!haveUnprivilegedLauncher())
        GTEST_SKIP() << "no setpriv to run the game as an ordinary user";
    std::string documents = run.home.path() + "/Papers";
    mkdir(documents.c_str(), 0755);
    mkdir((run.home.path() + "/.config").c_str(), 0755);
    std::ofstream(run.home.path() + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    ProgramCopy& program = run.copyProgram();
    chmod(program.folder().c_str(), 0755);
    nftw(run.home.path().c_str(), chownEntry, 16, FTW_PHYS);
    nftw(program.folder().c_str(), chownEntry, 16, FTW_PHYS);
    chown(documents.c_str(), 0, 0);
    run.options.logFile = program.folder() + "Logs/Log Newest.log";
    run.options.launcher = {"setpriv", "--reuid=" + std::to_string(unprivilegedUser),
                            "--regid=" + std::to_string(unprivilegedUser), "--clear-groups"};
}

void playDocumentsNotWritable(GameProcess& game, FaultRun& run) {
    ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
    EXPECT_EQ(readLines(run.program->folder() + "settings.txt").size(), 10u);
    EXPECT_TRUE(folderEntries(run.home.path() + "/Papers").empty());
}

// --- Files that are not what they seem --------------------------------------------------

std::string data(FaultRun& run, const std::string& relativePath) { return run.program->dataFile(relativePath); }

void makeFifo(const std::string& path) {
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
}

void linkTo(const std::string& target, const std::string& path) {
    std::remove(path.c_str());
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
}

bool isFifo(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool isLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

const std::string fontFile = "Fonts/Brindlewick 0.17 - Size 26.fnt";
const char* const fontNames[] = {"Brindlewick 0.17 - Size 26.fnt", "Brindlewick 0.17 - Size 33.fnt",
                                 "Brindlewick 0.17 - Size 37.fnt", "Brindlewick 0.17 - Size 47.fnt"};

// Rewrites each of the four font descriptions through edit.
void editFonts(FaultRun& run, const std::function<std::string(const std::string&)>& edit) {
    for (const char* name : fontNames) {
        std::string path = data(run, std::string("Fonts/") + name);
        std::string text = edit(readFile(path));
        std::ofstream(path, std::ios::trunc) << text;
    }
}

void expectEveryFontLine(GameProcess& game, const std::string& prefix) {
    for (const char* name : fontNames)
        EXPECT_EQ(game.logCount(prefix + quoted(name)), 1) << prefix << name;
}

// A player's settings with Windows line ends, the empty list last.
std::string withCarriageReturns(const std::string& text) {
    std::string result;
    for (char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// The settings of a player who saved on Windows load, and the save keeps their choices
// (difficulty 4 on the second map) instead of the defaults.
void playWindowsLineEnds(GameProcess& game, FaultRun& run) {
    ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
    std::vector<std::string> lines = readLines(run.settingsPath());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3], "4");
    EXPECT_EQ(lines[4], "1");
}

// A link planted where a save's temporary file once was: the save leaves it and the file it
// names alone.
void playPlantedLink(GameProcess& game, FaultRun& run) {
    ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
    EXPECT_EQ(readFile(run.home.path() + "/victim"), "keep me\n");
    EXPECT_TRUE(isLink(run.settingsPath() + ".tmp"));
    EXPECT_EQ(readLines(run.settingsPath()).size(), 10u);
    EXPECT_EQ(game.logCount("ERROR:"), 0) << errorLines(game);
}

// A second copy on the same user folder, started while the first runs: it writes its own log
// and leaves the first one's where it is; both save and end cleanly.
void playTwoCopies(GameProcess& first, FaultRun& run) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(first));
    std::string logs = run.home.userFolder() + "Logs/";
    struct stat before;
    ASSERT_EQ(stat((logs + "Log Newest.log").c_str(), &before), 0);
    GameProcess::Options options = run.options;
    options.logFile = logs + "Log Second.log";
    GameProcess second(run.home, options);
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(second));
    EXPECT_TRUE(second.logHas("Another copy of the game is running on this user folder: this copy logs to "
                              "\"Log Second.log\" and leaves that copy's logs alone."));
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(second));
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(first));
    struct stat after;
    ASSERT_EQ(stat((logs + "Log Newest.log").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the first copy's log was rotated away";
    EXPECT_FALSE(fileExists(logs + "Log Old 1.log"));
    EXPECT_EQ(first.logCount("Velmora Log File"), 1);
    EXPECT_EQ(first.logCount(mainMenuShown), 2) << "only the first copy's own lines";
    EXPECT_EQ(second.logCount(savedLine), 1);
    ASSERT_TRUE(second.closeWindow());
    EXPECT_EQ(second.waitForExit(60.0), 0);
    EXPECT_EQ(second.logLines().back(), endLine);
    EXPECT_LT(second.peakResidentKilobytes(), memoryLimitKilobytes);
    closeWindow(first);
}

std::vector<FaultRow> fileRows() {
    auto moderate = [](FaultRun& run) { run.writeSettings(moderateSettings); };
    const std::string cannotLoadSettings = "ERROR: Couldn't load the settings file.";
    return {
        {"SettingsFileIsAFifo", "the game as on a first start: fullscreen, the default choices",
         "\"ERROR: Couldn't load the settings file.\"", cannotLoadSettings,
         [](FaultRun& run) {
             run.writeSettings("");
             makeFifo(run.settingsPath());
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
             closeWindow(game);
             ASSERT_EQ(game.waitForExit(60.0), 0);
             EXPECT_TRUE(isFifo(run.settingsPath())) << "left as it was";
         }},
        {"SettingsFileLinkedToDevZero", "the game as on a first start: fullscreen, the default choices",
         "\"ERROR: Couldn't load the settings file.\"", cannotLoadSettings,
         [](FaultRun& run) {
             run.writeSettings("");
             linkTo("/dev/zero", run.settingsPath());
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
             closeWindow(game);
             ASSERT_EQ(game.waitForExit(60.0), 0);
             EXPECT_TRUE(isLink(run.settingsPath())) << "left as it was";
         }},
        {"SettingsFileWithWindowsLineEnds", "the game with the player's choices", "\"Settings file loaded.\"",
         "Settings file loaded.", [](FaultRun& run) { run.writeSettings(withCarriageReturns(moderateSettings)); },
         playWindowsLineEnds},
        {"LinkPlantedAtTheTemporaryName", "the game as usual; the linked file is not touched",
         "the usual save line, no error", savedLine,
         [](FaultRun& run) {
             run.writeSettings(moderateSettings);
             std::ofstream(run.home.path() + "/victim") << "keep me\n";
             linkTo(run.home.path() + "/victim", run.settingsPath() + ".tmp");
         },
         playPlantedLink},
        {"FontDescriptionLinkedToDevZero", "no text in the smallest font",
         "\"ERROR: Couldn't open .fnt filename = \" and the file",
         "ERROR: Couldn't open .fnt filename = " + quoted(fontNames[0]),
         [](FaultRun& run) { linkTo("/dev/zero", run.copyProgram().dataFile(fontFile)); }, playMenus},
        // The loading takes its usual seconds; SIGTERM right after the sound's line ends it.
        {"SoundLinkedToDevUrandomAndSigterm", "the loading screen, then the window closes",
         "the sound's load error, then the whole shutdown",
         "ERROR: SDL mixer couldn't load sound filename = \"Explosion.ogg\"not a regular file",
         [](FaultRun& run) { linkTo("/dev/urandom", run.copyProgram().dataFile("Sounds/Explosion.ogg")); },
         [](GameProcess& game, FaultRun&) {
             ASSERT_TRUE(
                 game.waitForLogLine("ERROR: SDL mixer couldn't load sound filename = \"Explosion.ogg\"", 90.0));
             kill(game.pid(), SIGTERM);
             expectWholeShutdown(game);
         }},
        {"DataFilesAndUserDirsAreFifos",
         "long buttons without their frame, no text in one font, silent clicks, two tracks of music",
         "the load error of each, \"not a regular file\"",
         "ERROR: LodePNG error filename = \"Button Large Long Not Hilighted Blue.png\" error = not a regular file",
         [](FaultRun& run) {
             ProgramCopy& program = run.copyProgram();
             for (const char* file :
                  {"Images/Button Large Long Not Hilighted Blue.png", "Fonts/Brindlewick 0.17 - Size 33.fnt",
                   "Sounds/Button Click.ogg", "Music/Velmora - Track 2.ogg"})
                 makeFifo(program.dataFile(file));
             mkdir((run.home.path() + "/.config").c_str(), 0755);
             makeFifo(run.home.path() + "/.config/user-dirs.dirs");
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             for (const char* line :
                  {"ERROR: Couldn't open .fnt filename = \"Brindlewick 0.17 - Size 33.fnt\"",
                   "ERROR: SDL mixer couldn't load sound filename = \"Button Click.ogg\"not a regular "
                   "file",
                   "ERROR: SDL mixer couldn't load music filename = \"Velmora - Track 2.ogg\"not a "
                   "regular file"})
                 EXPECT_GE(game.logCount(line), 1) << line;
         }},
        {"NewestLogIsAFifo", "the game as usual", "a fresh log; the FIFO is rotated away unread",
         "Settings file loaded.",
         [](FaultRun& run) {
             run.writeSettings(moderateSettings);
             mkdir((run.home.userFolder() + "Logs").c_str(), 0755);
             makeFifo(run.home.userFolder() + "Logs/Log Newest.log");
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             EXPECT_TRUE(isFifo(run.home.userFolder() + "Logs/Log Old 1.log"));
         }},
        {"WindowIconOf2048Pixels", "the game as usual", "no error", "Settings file loaded.",
         [](FaultRun& run) {
             run.writeSettings(moderateSettings);
             pngBytes::write(run.copyProgram().image("Ship Group 1.png"), pngBytes::picture(2048, 2048, 0x40c0ffffu));
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             EXPECT_EQ(game.logCount("ERROR:"), 0) << errorLines(game);
         }},
        {"PictureOf16384By16384In34KB", "the menus without the gas clouds of their backdrop",
         "the picture's error line, before it is decoded",
         "ERROR: LodePNG error filename = \"Background Gas 1.png\" error = picture too large",
         [](FaultRun& run) {
             pngBytes::write(run.copyProgram().image("Background Gas 1.png"), pngBytes::blank(16384, 16384));
         },
         playMenus},
        {"FontNumbersAreLetters", "no text at all; the buttons still work where they are",
         "\"ERROR: No glyphs read from .fnt filename = \" for each font", "ERROR: No glyphs read from .fnt filename = ",
         [](FaultRun& run) {
             run.copyProgram();
             editFonts(run, [](std::string text) {
                 for (char& c : text)
                     if (c >= '0' && c <= '9')
                         c = static_cast<char>('a' + (c - '0'));
                 return text;
             });
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             expectEveryFontLine(game, "ERROR: No glyphs read from .fnt filename = ");
         }},
        {"FontsWithoutTheirCommonLine", "no text at all; the buttons still work where they are",
         "\"ERROR: No picture size (scaleW, scaleH) read from .fnt filename = \" for each font",
         "ERROR: No picture size (scaleW, scaleH) read from .fnt filename = ",
         [](FaultRun& run) {
             run.copyProgram();
             editFonts(run, [](const std::string& text) {
                 std::istringstream lines(text);
                 std::string line, kept;
                 while (std::getline(lines, line))
                     if (line.rfind("common ", 0) != 0)
                         kept += line + "\n";
                 return kept;
             });
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             expectEveryFontLine(game, "ERROR: No picture size (scaleW, scaleH) read from .fnt filename = ");
         }},
        {"TwoCopiesOnOneUserFolder", "two games, each as usual",
         "each copy its own log; the second says so in its first lines", savedLine, moderate, playTwoCopies},
    };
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

// A round under way when something from outside ends the game.
std::function<void(GameProcess&, FaultRun&)> endInARound(std::function<void(GameProcess&)> end) {
    return [end](GameProcess& game, FaultRun&) {
        ASSERT_NO_FATAL_FAILURE(enterRound(game));
        orderBothGroupsToAttack(game);
        end(game);
        expectWholeShutdown(game);
    };
}

void signal(GameProcess& game, int number) { kill(game.pid(), number); }

void playTerminatedInTransition(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(startRound(game));
    kill(game.pid(), SIGTERM);
    ASSERT_NO_FATAL_FAILURE(expectWholeShutdown(game));
    EXPECT_EQ(game.logCount(shown("Combat")), 0) << "the signal came after the transition";
}

// The window or the connection to the X server taken from the game by others. The shutdown
// that follows is the one a close request gets.
void playWindowSystemLoss(GameProcess& game, bool (GameProcess::*loss)()) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_TRUE((game.*loss)());
    expectWholeShutdown(game);
}

// Another client makes the fullscreen window 32767 pixels square, far beyond what the GL
// driver can draw: the game draws nothing at that size, puts its window back, and goes on.
void playHugeWindow(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_TRUE(game.resizeWindow(32767, 32767));
    ASSERT_TRUE(game.waitForLogLine("Window size 32767 x 32767 is beyond what the game draws, 1920 x 1080; it is "
                                    "sized back."));
    ASSERT_NO_FATAL_FAILURE(settingsAndBack(game));
    EXPECT_EQ(game.logCount("ERROR:"), 0) << errorLines(game);
    closeWindow(game);
}

// Unmapped while the settings screen fades in: the fade still ends behind the unmapped
// window, and meanwhile the game sleeps instead of drawing (which takes several cores). The
// window has the focus first, as on a desktop: the game does not ask whether a focused
// window is on the screen, and unmapping it takes the focus away.
void playUnmapped(GameProcess& game, FaultRun&) {
    ASSERT_NO_FATAL_FAILURE(reachMainMenu(game));
    ASSERT_TRUE(game.focusWindow());
    game.click(mainMenuSettings);
    ASSERT_TRUE(game.setMapped(false));
    ASSERT_TRUE(game.waitForLogLine(shown("Settings"), 30.0)) << "the game stood still while unmapped";
    const double before = game.processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // a measurement, not a wait for an event
    const double cores = (game.processorSeconds() - before) /
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(cores, 0.2) << "processor time while unmapped, in cores";
    ASSERT_TRUE(game.setMapped(true));
    ASSERT_NO_FATAL_FAILURE(clickAndWait(game, settingsBack, "Main Menu"));
    closeWindow(game);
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
        {"UserFolderIsAFile", "the game as usual; its settings are kept beside the executable",
         "the usual log, written beside the executable", "Settings file saved correctly.",
         [](FaultRun& run) {
             mkdir((run.home.path() + "/Documents").c_str(), 0755);
             std::ofstream(run.home.path() + "/Documents/Velmora") << "not a folder\n";
             run.options.logFile = run.copyProgram().folder() + "Logs/Log Newest.log";
         },
         [](GameProcess& game, FaultRun& run) {
             ASSERT_NO_FATAL_FAILURE(playMenus(game, run));
             EXPECT_EQ(readLines(run.program->folder() + "settings.txt").size(), 10u);
             EXPECT_EQ(readFile(run.home.path() + "/Documents/Velmora"), "not a folder\n");
         }},
        {"DocumentsFolderNotWritable", "the game as usual; its settings are kept beside the executable",
         "the usual log, written beside the executable", "Settings file saved correctly.", prepareDocumentsNotWritable,
         playDocumentsNotWritable},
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
         endInARound([](GameProcess& game) { signal(game, SIGTERM); })},
        {"SigtermDuringATransition", "the window closes during the warp-in", "the whole shutdown",
         "Main game loop stopped", moderate, playTerminatedInTransition},
        {"SighupDuringARound", "the window closes", "the whole shutdown", "Main game loop stopped", moderate,
         endInARound([](GameProcess& game) { signal(game, SIGHUP); })},
        {"WindowDestroyedByAnotherClient", "the window is gone; the game ends",
         "the window system's error about the lost window, then the whole shutdown", "ERROR: GLFW Error: X11: Bad",
         moderate, [](GameProcess& game, FaultRun&) { playWindowSystemLoss(game, &GameProcess::destroyWindow); }},
        {"ConnectionKilledByTheServer", "the window is gone; the game ends",
         "\"ERROR: GLFW Error: X11: the connection to the X server is lost\", then the whole shutdown",
         "ERROR: GLFW Error: X11: the connection to the X server is lost", moderate,
         [](GameProcess& game, FaultRun&) { playWindowSystemLoss(game, &GameProcess::killClient); }},
        {"XServerGoneInARound", "the screen is gone; the game ends",
         "\"ERROR: GLFW Error: X11: the connection to the X server is lost\", then the whole shutdown",
         "ERROR: GLFW Error: X11: the connection to the X server is lost", moderate,
         endInARound([](GameProcess& game) { game.stopDisplay(); })},
        {"WindowResizedTo32767Square", "the window is back at the screen's size at once; the menus work",
         "the window size and that it is sized back", "Window size 32767 x 32767 is beyond", moderate, playHugeWindow},
        {"WindowUnmapped", "nothing while unmapped; the menus once mapped again", "nothing about it", "", moderate,
         playUnmapped},
    };
}

std::vector<FaultRow> allRows() {
    std::vector<FaultRow> rows = dataRows();
    for (const std::vector<FaultRow>& more : {fileRows(), runtimeRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// A settings file the run leaves behind (a regular file where the game keeps it) loads again.
void expectLoadableSettings(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    std::vector<std::string> lines = readLines(path);
    EXPECT_EQ(lines.size(), 10u) << path;
    if (!lines.empty()) {
        EXPECT_EQ(lines[0], settingsHeader()) << path;
    }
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
    EXPECT_LT(game.peakResidentKilobytes(), memoryLimitKilobytes) << "largest resident memory, KiB";
    expectLoadableSettings(run.settingsPath());
    if (run.program)
        expectLoadableSettings(run.program->folder() + "settings.txt");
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
