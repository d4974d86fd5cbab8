#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/ScreenPoints.h"
#include "support/TestEnvironment.h"

// The real game executable started in a temporary HOME with silent audio on a private Xvfb
// display of its own (so tests that move the pointer can run side by side), driven from
// outside as a player and a window manager would, and read through its log.
class GameProcess {
public:
    struct Options {
        bool withDisplay = true;               // false: no display at all
        std::string audioDriver = "dummy";     // one that does not exist: no audio device
        std::vector<std::string> environment;  // further "NAME=value" entries
        std::string executable;                // empty: the game of this build
        std::vector<std::string> launcher;     // a command that runs the executable ("setpriv", ...)
        std::string logFile;                   // empty: the log below the HOME
    };
    explicit GameProcess(const TemporaryHome& home) : GameProcess(home, Options()) {}
    GameProcess(const TemporaryHome& home, const Options& options);
    ~GameProcess();

    // Waits until a log line starts with prefix; false after timeoutSeconds.
    bool waitForLogLine(const std::string& prefix, double timeoutSeconds = 30.0);
    // Waits until at least count log lines start with prefix.
    bool waitForLogCount(const std::string& prefix, int count, double timeoutSeconds = 30.0);
    // Sends WM_DELETE_WINDOW to the game's window, as a window manager's close button does.
    bool closeWindow();
    // Minimises the game's window and restores it as a window manager does: the window is
    // unmapped with the Iconic state, then mapped again in the Normal state.
    bool setMinimised(bool minimised);
    // What other clients of the display can do to the game's window and connection: unmap or
    // map it (no window manager state), resize it, destroy it (as `xdotool windowclose`), or
    // have the server drop the game's connection (XKillClient, as `xdotool windowkill`).
    bool setMapped(bool mapped);
    // Gives the window the input focus, as a desktop's window manager would.
    bool focusWindow();
    bool resizeWindow(unsigned width, unsigned height);
    bool destroyWindow();
    bool killClient();
    // Ends the display server under the game, as an X server that goes away does.
    void stopDisplay();
    // Waits for the process to end; returns its exit code (128 + the signal that killed it),
    // also when asked again later, or −1 after the timeout (the destructor then kills it).
    int waitForExit(double timeoutSeconds = 30.0);
    // Moves the pointer to reference pixel (x, y) of the game's picture: the whole 1920 × 1080
    // screen when fullscreen, the 1280 × 720 window the game places at (320, 180) when windowed.
    void moveTo(int referenceX, int referenceY);
    void setWindowed(bool isWindowed) { windowed = isWindowed; }
    void moveTo(ScreenPoint p) { moveTo(p.x, p.y); }
    void click(int referenceX, int referenceY);
    void click(ScreenPoint p) { click(p.x, p.y); }
    // Clicks and waits until the scene has finished transitioning in once more than before;
    // false after timeoutSeconds.
    bool clickToScene(ScreenPoint p, const std::string& scene, double timeoutSeconds = 30.0);
    // Presses a mouse button (1 left, 3 right) at one point and releases it at another,
    // passing through a point halfway.
    void drag(int fromX, int fromY, int toX, int toY, int button = 1);
    // Presses and releases a key by its X name ("1", "q").
    void key(const std::string& name);
    // Presses a key and waits until the scene has finished transitioning in once more.
    bool keyToScene(const std::string& name, const std::string& scene, double timeoutSeconds = 30.0);
    // The game's screen now, RGB, 3 bytes a pixel, top row first (empty when it fails).
    std::vector<unsigned char> screenPixels(int& width, int& height);
    // How many screen pixels of the reference rectangle are bright (their red, green and blue
    // add up to more than 360): panels' borders and captions, against the dark backdrop. −1
    // when the screen cannot be read.
    int brightPixels(ScreenPoint topLeft, ScreenPoint bottomRight);

    std::vector<std::string> logLines() const;
    bool logHas(const std::string& line) const;
    int logCount(const std::string& prefix) const;
    pid_t pid() const { return process; }
    // The game's processor time so far (user and system), in seconds; −1 once it has ended.
    double processorSeconds() const;
    // The game's largest resident memory, in KiB: while it runs, so far; after waitForExit,
    // of its whole run.
    long peakResidentKilobytes() const;

private:
    void startDisplay();
    // The screen pixel that reference pixel (x, y) of the game's picture falls on.
    ScreenPoint screenPosition(int referenceX, int referenceY) const;
    // The screen's pixels in a rectangle, RGB, 3 bytes a pixel, top row first: the whole
    // screen when width is 0 (width and height are then set); empty when it fails.
    std::vector<unsigned char> rectanglePixels(int left, int top, int& width, int& height);
    void xdotool(std::vector<std::string> arguments);
    // Runs action on the game's window over a connection of the test's own, with X errors
    // ignored (the window may change under it); false when there is no such window.
    template <typename Action>
    bool withWindow(Action action);

    const TemporaryHome& home;
    std::string logPath;
    pid_t process = -1;
    int exitCode = -1;
    long exitPeakKilobytes = 0;
    pid_t displayServer = -1;
    std::string display;  // ":N"
    bool windowed = false;
    ino_t previousLog = 0;  // the log of an earlier run, not this one's until it is rotated away
    std::vector<std::string> xdotoolEnvironment;
};

// In a round: group 1 lines up above the station and attacks its upper turret, group 2 lines
// up below it and attacks the lower one. With every ship ordered, the round runs.
void orderBothGroupsToAttack(GameProcess& game);

// The environment of this test without HOME, the display, the audio driver and the XDG
// config folder, and with the replacements ("NAME=value") in place of any entry of their name.
std::vector<std::string> environmentWith(const std::vector<std::string>& replacements);

// Runs a command (argument vector, no shell) with an environment and waits for it; returns
// its exit code.
int runCommand(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
