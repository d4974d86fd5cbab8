/*
 * Runs the game as a child process on a private virtual X display and lets a test drive and watch
 * it from outside. The constructor starts the display first, because its number goes into the
 * environment of the game and of xdotool. Input goes through xdotool, window changes through
 * short-lived Xlib connections, and results come back from the log, /proc, the exit status and
 * screen pixels. Waiting is done by polling until a deadline. The destructor ends whichever of the
 * two processes still runs.
 */
#include "support/GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
// The result points into the given strings, so they must outlive it unchanged. The closing null
// marks the end of the list, as the spawn call expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(&text[0]);
    result.push_back(nullptr);
    return result;
}
}

std::vector<std::string> environmentWith(const std::vector<std::string>& replacements) {
    // These four are removed even when no replacement is given, so the settings of the desktop
    // running the tests do not reach the child. The '=' belongs to the name, so that "HOME=" does
    // not match a longer name starting with HOME.
    std::vector<std::string> dropped{"HOME=", "SDL_AUDIODRIVER=", "XDG_CONFIG_HOME=", "DISPLAY="};
    // "DISPLAY=:5" gives the name "DISPLAY=". An empty replacement has no '=', and npos + 1 wraps
    // to 0, which gives an empty name; the test below skips it, since an empty prefix would match
    // every entry.
    for (const std::string& replacement : replacements)
        dropped.push_back(replacement.substr(0, replacement.find('=') + 1));
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool replaced = std::any_of(dropped.begin(), dropped.end(),
                                    [&](const std::string& name) { return !name.empty() && text.rfind(name, 0) == 0; });
        if (!replaced)
            entries.push_back(text);
    }
    // An empty replacement adds nothing, so a caller without a display can pass one and the child
    // gets no DISPLAY at all.
    for (const std::string& replacement : replacements)
        if (!replacement.empty())
            entries.push_back(replacement);
    return entries;
}

namespace {
// The lists are taken by value because the argument arrays need writable strings that live until
// the call returns. The program is looked up in PATH, and -1 means that it could not be started.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment) {
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return child;
}

// Searches depth first, the window itself before its children, and stops at the first exact name
// match. Returns 0 if there is none.
Window findWindowNamed(Display* display, Window parent, const char* name) {
    char* windowName = nullptr;
    if (XFetchName(display, parent, &windowName) && windowName) {
        bool match = std::strcmp(windowName, name) == 0;
        XFree(windowName);
        if (match)
            return parent;
    }
    // Xlib allocates the list of children, which is freed here after the recursion has finished
    // with it.
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, parent, &root, &parentOut, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findWindowNamed(display, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}

// Errors of requests to a window that the game may be changing at the same time (a focus
// request before the map has taken effect) are not the test's to handle.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Screen pixel of a reference position for a picture of that width placed at (left, top).
int pixel(float reference, float half, float scale, int origin) {
    // Reference positions have their origin in the middle, so adding half the size moves it to the
    // edge: at scale 1 and origin 0, -960 becomes 0 and 0 becomes 960.
    return origin + static_cast<int>((reference + half) * scale);
}
}

int runCommand(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    pid_t child = spawn(arguments, environment);
    if (child < 0)
        return -1;
    // Blocks until the command ends. A command ended by a signal gives -1, the same as one that
    // did not start.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
// The inode number tells a newly created log from an older file at the same path; 0 stands for no
// file.
ino_t fileIdentity(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}
}

GameProcess::GameProcess(const TemporaryHome& temporaryHome, const Options& options)
    : home(temporaryHome), logPath(options.logFile.empty() ? newestLog(temporaryHome) : options.logFile) {
    // Taken before the game starts, so that logLines can recognise a log left by an earlier run.
    previousLog = fileIdentity(logPath);
    // Has to come before the environment is put together, as it fills in the display name.
    if (options.withDisplay)
        startDisplay();
    std::string displayEntry = display.empty() ? "" : "DISPLAY=" + display;
    xdotoolEnvironment = environmentWith({displayEntry});
    std::vector<std::string> entries{"HOME=" + home.path(), "SDL_AUDIODRIVER=" + options.audioDriver, displayEntry};
    entries.insert(entries.end(), options.environment.begin(), options.environment.end());
    // The launcher's words come first and the game follows as their last argument; with no
    // launcher the game itself is the command.
    std::vector<std::string> command = options.launcher;
    command.push_back(options.executable.empty() ? VELMORA_EXECUTABLE : options.executable);
    process = spawn(command, environmentWith(entries));
}

// Xvfb picks a free display number itself and writes it to the pipe given by -displayfd.
// -noreset: by default the server resets whenever its last client leaves, and a client that
// connects during the reset (an xdotool call, the game starting) is turned away.
void GameProcess::startDisplay() {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // The server inherits the pipe's write end, whose number is passed on its command line.
    displayServer = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"},
        environmentWith({}));
    // With this copy closed the server holds the last write end, so read returns 0 instead of
    // blocking forever if the server exits early.
    close(fds[1]);
    char number[32] = {0};
    std::size_t length = 0;
    // The number may arrive in pieces, so reading goes on until a newline, the end of the pipe or
    // an error. One byte is never written, which keeps the text terminated.
    while (displayServer > 0 && length < sizeof(number) - 1) {
        ssize_t got = read(fds[0], number + length, sizeof(number) - 1 - length);
        if (got <= 0 || std::memchr(number, '\n', length + static_cast<std::size_t>(got)))
            break;
        length += static_cast<std::size_t>(got);
    }
    close(fds[0]);
    std::string text(number);
    // Cuts the newline off, so "99\n" becomes display ":99". Text with nothing else in it becomes
    // empty and leaves the display unset.
    text.erase(text.find_last_not_of(" \n") + 1);
    if (!text.empty())
        display = ":" + text;
}

GameProcess::~GameProcess() {
    // A zero timeout still polls once, which reaps a game that has already ended. Otherwise it is
    // killed, and the waitpid keeps it from staying behind as a zombie. The display goes last, as
    // the game is its client.
    if (process > 0 && waitForExit(0.0) == -1) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    if (displayServer > 0) {
        kill(displayServer, SIGTERM);
        waitpid(displayServer, nullptr, 0);
    }
}

void GameProcess::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    runCommand(arguments, xdotoolEnvironment);
}

std::vector<std::string> GameProcess::logLines() const {
    // While the file is still the one from before the start, the game has not created its own log,
    // and the old lines must not satisfy a wait.
    if (previousLog != 0 && fileIdentity(logPath) == previousLog)
        return {};
    return readLines(logPath);
}

bool GameProcess::logHas(const std::string& line) const {
    std::vector<std::string> lines = logLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int GameProcess::logCount(const std::string& prefix) const {
    std::vector<std::string> lines = logLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

bool GameProcess::waitForLogLine(const std::string& prefix, double timeoutSeconds) {
    return waitForLogCount(prefix, 1, timeoutSeconds);
}

// Reads the whole log anew every 50 ms and counts all matching lines since the start, including
// those written before this call.
bool GameProcess::waitForLogCount(const std::string& prefix, int count, double timeoutSeconds) {
    auto deadline = deadlineIn(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (logCount(prefix) >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Opens a connection for one action and closes it again. Returns false if the display or the
// window is not there, without running the action; true means that the requests were sent, not
// that the game has reacted.
template <typename Action>
bool GameProcess::withWindow(Action action) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x)
        return false;
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    Window window = findWindowNamed(x, DefaultRootWindow(x), "Velmora");
    if (window) {
        action(x, window);
        // Xlib reports errors asynchronously. Waiting for the server here makes them arrive while
        // they are still ignored, before the previous handler returns.
        XSync(x, False);
    }
    XSetErrorHandler(previous);
    XCloseDisplay(x);
    return window != 0;
}

bool GameProcess::closeWindow() {
    return withWindow([](Display* x, Window window) {
        XEvent event;
        std::memset(&event, 0, sizeof(event));
        // This is the message a window manager sends when the user closes a window, so the game
        // can shut down in its normal way. Format 32 means that the data is read as longs.
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
    });
}

bool GameProcess::setMinimised(bool minimised) {
    return withWindow([minimised](Display* x, Window window) {
        // WM_STATE: the state (1 Normal, 3 Iconic) and the icon window (none).
        Atom state = XInternAtom(x, "WM_STATE", False);
        // Xlib takes property data of format 32 as an array of long, whatever the size of long is.
        // The test writes the state itself, as it starts no window manager that would do so.
        long value[2] = {minimised ? 3L : 1L, 0L};
        if (minimised)
            XUnmapWindow(x, window);
        XChangeProperty(x, window, state, state, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 2);
        if (!minimised) {
            XMapRaised(x, window);
            // The window must be viewable before it can take the focus, so the map request is
            // pushed through first.
            XSync(x, False);
            XSetInputFocus(x, window, RevertToParent, CurrentTime);
        }
    });
}

bool GameProcess::setMapped(bool mapped) {
    return withWindow([mapped](Display* x, Window window) {
        // Unlike setMinimised this leaves the WM_STATE property alone, so the window disappears
        // without being marked as iconic.
        if (mapped)
            XMapRaised(x, window);
        else
            XUnmapWindow(x, window);
    });
}

bool GameProcess::focusWindow() {
    return withWindow([](Display* x, Window window) { XSetInputFocus(x, window, RevertToParent, CurrentTime); });
}

bool GameProcess::resizeWindow(unsigned width, unsigned height) {
    return withWindow([=](Display* x, Window window) { XResizeWindow(x, window, width, height); });
}

bool GameProcess::destroyWindow() {
    // Removes the window from outside, without the close message that closeWindow sends.
    return withWindow([](Display* x, Window window) { XDestroyWindow(x, window); });
}

bool GameProcess::killClient() {
    // Makes the server cut the game's whole connection, not just remove its window.
    return withWindow([](Display* x, Window window) { XKillClient(x, window); });
}

void GameProcess::stopDisplay() {
    if (displayServer <= 0)
        return;
    kill(displayServer, SIGTERM);
    waitpid(displayServer, nullptr, 0);
    // Tells the destructor that there is nothing left to stop, so the server is not signalled or
    // waited for twice.
    displayServer = -1;
}

double GameProcess::processorSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name (which is in parentheses and may hold blanks): utime and
    // stime are the 12th and 13th of them, in clock ticks.
    std::size_t close = text.rfind(')');
    // Gives -1 once the game has been reaped or when its stat file could not be read.
    if (process <= 0 || close == std::string::npos)
        return -1.0;
    // Skips the parenthesis and the blank after it, so the first field read is the process state.
    // The name may itself contain parentheses, which is why the last one was searched for.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long GameProcess::peakResidentKilobytes() const {
    // After the exit /proc has no entry for the game, so the peak saved by waitForExit is used.
    // Both sources give kilobytes on Linux.
    if (process <= 0)
        return exitPeakKilobytes;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

int GameProcess::waitForExit(double timeoutSeconds) {
    // A child can be reaped once, so later calls return the stored code.
    if (process <= 0)
        return exitCode;
    auto deadline = deadlineIn(timeoutSeconds);
    // The check comes before the deadline test, so even a timeout of zero looks once.
    do {
        int status = 0;
        rusage usage{};
        pid_t done = wait4(process, &status, WNOHANG, &usage);
        if (done == process) {
            // The system may reuse the number after reaping, so it is dropped at once and no later
            // signal can hit another process.
            process = -1;
            exitPeakKilobytes = usage.ru_maxrss;
            // A death by signal follows the shell's convention: SIGKILL, signal 9, gives 137. A
            // result of -1 means still running.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
}

ScreenPoint GameProcess::screenPosition(int referenceX, int referenceY) const {
    // Windowed, the picture is 1280 × 720 with its corner at (320, 180), the middle of a 1920 ×
    // 1080 screen. Reference y points up and screen y down, hence the changed sign.
    float scale = windowed ? 1280.0f / 1920.0f : 1.0f;
    return {pixel(static_cast<float>(referenceX), 960.0f, scale, windowed ? 320 : 0),
            pixel(static_cast<float>(-referenceY), 540.0f, scale, windowed ? 180 : 0)};
}

void GameProcess::moveTo(int referenceX, int referenceY) {
    ScreenPoint at = screenPosition(referenceX, referenceY);
    xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
}

void GameProcess::click(int referenceX, int referenceY) {
    moveTo(referenceX, referenceY);
    xdotool({"click", "1"});
}

void orderBothGroupsToAttack(GameProcess& game) {
    game.key("1");
    // Positive y is the upper half of the screen, so the first drag belongs with the upper turret
    // and the second, at negative y, with the lower one. Button 3 is the right mouse button.
    game.drag(-307, 46, -109, 263, 3);
    game.click(screen::upperTurret);
    game.key("2");
    game.drag(-307, -118, -109, -335, 3);
    game.click(screen::lowerTurret);
}

bool GameProcess::clickToScene(ScreenPoint p, const std::string& scene, double timeoutSeconds) {
    std::string line = "Finished transitioning in for Scene \"" + scene + "\"";
    // Counted before the click, because the scene may have been entered earlier: with two such
    // lines in the log the wait is for a third. Counting afterwards could miss a quick transition.
    int before = logCount(line);
    click(p);
    return waitForLogCount(line, before + 1, timeoutSeconds);
}

bool GameProcess::keyToScene(const std::string& name, const std::string& scene, double timeoutSeconds) {
    std::string line = "Finished transitioning in for Scene \"" + scene + "\"";
    int before = logCount(line);
    key(name);
    return waitForLogCount(line, before + 1, timeoutSeconds);
}

void GameProcess::drag(int fromX, int fromY, int toX, int toY, int button) {
    moveTo(fromX, fromY);
    xdotool({"mousedown", std::to_string(button)});
    // The stop halfway gives the game a movement with the button held before the pointer reaches
    // the end.
    moveTo((fromX + toX) / 2, (fromY + toY) / 2);
    moveTo(toX, toY);
    xdotool({"mouseup", std::to_string(button)});
}

void GameProcess::key(const std::string& name) { xdotool({"key", name}); }

// XGetImage asks for a rectangle inside the screen; X errors are ignored, so a failed request
// gives no image instead of ending the test.
std::vector<unsigned char> GameProcess::rectanglePixels(int left, int top, int& width, int& height) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x)
        return {};
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    Window root = DefaultRootWindow(x);
    // A width of 0 asks for the whole screen, and the real size is handed back through the two
    // references.
    if (width == 0) {
        XWindowAttributes attributes;
        XGetWindowAttributes(x, root, &attributes);
        width = attributes.width;
        height = attributes.height;
    }
    XImage* image =
        XGetImage(x, root, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<unsigned char> pixels;
    if (image) {
        pixels.reserve(static_cast<std::size_t>(width) * height * 3);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                // The display runs at 24 bits, with red in the high byte, then green and blue. The
                // result has three bytes per pixel, row by row from the top.
                unsigned long p = XGetPixel(image, px, py);
                pixels.push_back(static_cast<unsigned char>((p >> 16) & 0xff));
                pixels.push_back(static_cast<unsigned char>((p >> 8) & 0xff));
                pixels.push_back(static_cast<unsigned char>(p & 0xff));
            }
        XDestroyImage(image);
    } else {
        // A failed request reports an empty size, so the size always matches the returned bytes.
        width = height = 0;
    }
    XSetErrorHandler(previous);
    XCloseDisplay(x);
    return pixels;
}

std::vector<unsigned char> GameProcess::screenPixels(int& width, int& height) {
    width = height = 0;
    return rectanglePixels(0, 0, width, height);
}

int GameProcess::brightPixels(ScreenPoint topLeft, ScreenPoint bottomRight) {
    // The three channels add up to at most 765. Grey 120 gives exactly 360 and does not count; one
    // step more in any channel does.
    const int brightColourSum = 360;
    ScreenPoint from = screenPosition(topLeft.x, topLeft.y), to = screenPosition(bottomRight.x, bottomRight.y);
    // The corners are reference positions, so topLeft has the larger y. The right and bottom edges
    // themselves are left out.
    int width = to.x - from.x, height = to.y - from.y;
    std::vector<unsigned char> pixels = rectanglePixels(from.x, from.y, width, height);
    // -1 tells a failed capture from a rectangle without bright pixels, which gives 0.
    if (pixels.empty())
        return -1;
    int bright = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > brightColourSum)
            ++bright;
    return bright;
}
