#!/usr/bin/env python3
"""Long unattended play of the real game under seeded random input.

The game runs on a private Xvfb display in a temporary HOME. The driver reads the game's log
to know which scene is on screen and aims most of its clicks at that scene's buttons, so that
it keeps playing: it starts games, enters rounds and gives orders, opens and leaves the menus,
and now and then quits (by the Quit buttons or by closing the window) or loses its window to
the window system (the window destroyed by another client, the game's connection killed, the
X server stopped and a new one started for the next run), and starts the game again. After every run it checks the run's end and its sanitizer output; after every restart
it checks that the previous log ends with "Reached end of program" and that the settings file
loaded. Any fault makes the exit code 1.
"""

import argparse
import ctypes
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

END_LINE = "Reached end of program"
SHOWN = re.compile(r'^Finished transitioning in for Scene "(.*)"$')
HIDDEN = re.compile(r'^Finished transitioning out for Scene "(.*)"$')
LOG_SIZE_LIMIT = 1 << 20  # the game logs events, not frames: a run's log stays far below this
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                     "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")
# Error lines the game writes by design under play; anything else in a log is a fault.
EXPECTED_ERRORS = (
    "ERROR: SDL mixer couldn't play sound filename = ",  # all 32 channels busy: that start is dropped
)
# ... and the window system's word when it takes the window or the connection away.
WINDOW_SYSTEM_ERROR = "ERROR: GLFW Error: X11: "

# Reference pixels (origin at the centre, y up) of the buttons of each scene in the 1920 x 1080
# picture, read off the screens.
TOP_HUD = {"menu": (-800, 510), "guide": (-521, 510)}
SCENE_BUTTONS = {
    "Main Menu": {"new game": (-33, 102), "settings": (-33, 24), "feedback": (-33, -54), "quit": (-33, -132)},
    "Settings": {"vertical sync": (-212, -11), "frame limit": (-212, -89), "display mode": (-34, -155),
                 "back": (-134, -233)},
    "Feedback": {"back": (-208, -66), "ok": (107, -66)},
    "New Game": {"difficulty": (-272, 187), "map select": (-272, 109), "back": (-372, -221), "play": (336, -230)},
    "Difficulty Select": dict([("level %d" % k, (-33, 219 - 78 * k)) for k in range(6)] +
                              [("page 1", (98, -249)), ("page 2", (200, -249)), ("back", (-157, -249))]),
    "Map Select": dict([("map %d" % k, (-620 + (55, 370)[k % 2] + 140, 394 + (-102, -288, -474)[k // 2] - 30))
                        for k in range(6)] +
                       [("page %d" % (p + 1), (-210 + 102 * p, -296)) for p in range(3)] + [("back", (-465, -296))]),
    "In Game Menu": {"surrender": (-33, 141), "settings": (-33, 63), "feedback": (-33, -15), "back": (-33, -93),
                     "quit": (-33, -171)},
    "Quit": {"back": (-202, -20), "quit": (113, -20)},
    "Surrender": {"back": (-241, -20), "surrender": (174, -23)},
    "Victory": {"next": (-69, -178)},
    "Defeat": {"next": (-69, -178)},
    "Help": dict([("back", (-658, -369))] +
                 [("page %d" % i, p) for i, p in enumerate([(-756, 222), (-756, 19), (-645, 19), (-534, 19),
                                                            (-756, -185), (-645, -185), (-534, -185), (-423, -185),
                                                            (-756, -263), (-645, -263)])]),
}
# Where the player heads when leaving: the button that goes back, out of the game or on.
LEAVE = {"Settings": "back", "Feedback": "back", "New Game": "back", "Difficulty Select": "back",
         "Map Select": "back", "Surrender": "back", "Victory": "next", "Defeat": "next", "Help": "back",
         "Main Menu": "quit", "In Game Menu": "quit", "Quit": "quit"}
# How often the player presses each button of a scene (1 when not named): on into games and
# rounds, through the set-up screens to other maps and levels, and out again; the Quit
# buttons only when a session ends.
BUTTON_WEIGHTS = {
    "Main Menu": {"new game": 8, "settings": 1.5, "feedback": 0.7, "quit": 0},
    "Settings": {"display mode": 0.5, "back": 4},
    "Feedback": {"back": 4, "ok": 0.3},
    "New Game": {"difficulty": 2, "map select": 3, "back": 1, "play": 8},
    "Difficulty Select": {"page 1": 1, "page 2": 1, "back": 1},
    "Map Select": {"page 1": 1.5, "page 2": 1.5, "page 3": 1.5, "back": 1},
    "In Game Menu": {"surrender": 1.5, "settings": 1, "feedback": 0.5, "back": 8, "quit": 0},
    "Quit": {"back": 4, "quit": 0},
    "Surrender": {"back": 3, "surrender": 1},
    "Help": {"back": 3},
}


def button_weight(scene, name):
    if scene in ("Difficulty Select", "Map Select") and name.startswith(("level", "map")):
        return 3
    return BUTTON_WEIGHTS.get(scene, {}).get(name, 1)


STATION = (0, -36)
TURRET_RING = 95
OTHER_KEYS = ["a", "w", "4", "0", "Escape", "space", "Return", "Tab", "F1", "Up", "BackSpace"]


def star_maps():
    """The point positions of every star map in reference pixels, read from the game's table:
    layout units of 162 pixels, each map centred on the screen."""
    text = open(os.path.join(REPO, "starmap", "StarMapLayout.cpp")).read()
    maps = []
    for block in re.finditer(r'\{"[^"]+",\s*\{(.*?)\},\s*\{[-\d,\s]*\},\s*(?:true|false)\}', text, re.S):
        points = [(float(x.rstrip("f")), float(y.rstrip("f")))
                  for x, y in re.findall(r"\{\s*([-\d.f]+)\s*,\s*([-\d.f]+)\s*,\s*[SXo]\s*\}", block.group(1))]
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        maps.append([(round((x - cx) * 162), round((y - cy) * 162)) for x, y in points])
    if not maps:
        sys.exit("no star maps found in starmap/StarMapLayout.cpp")
    return maps


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class X11:
    """The window-manager side of the display: finding the game's window and asking it to
    close as a title bar's close button does (WM_DELETE_WINDOW)."""

    def __init__(self, display):
        self.display = display
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    def game_window(self, env):
        found = subprocess.run(["xdotool", "search", "--name", "^Velmora$"], env=env, capture_output=True, text=True)
        ids = found.stdout.split()
        return int(ids[0]) if ids else 0

    def take_window(self, env, how):
        """The window system ends the game's window: "windowclose" destroys it as another
        client may, "windowkill" has the server drop the game's connection."""
        window = self.game_window(env)
        if not window:
            return False
        return subprocess.run(["xdotool", how, str(window)], env=env, capture_output=True).returncode == 0

    def close_window(self, env):
        window = self.game_window(env)
        if not window:
            return False
        x = self.lib.XOpenDisplay(self.display.encode())
        if not x:
            return False
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = self.lib.XInternAtom(x, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = self.lib.XInternAtom(x, b"WM_DELETE_WINDOW", 0)
        self.lib.XSendEvent(x, window, 0, 0, ctypes.byref(event))
        self.lib.XFlush(x)
        self.lib.XCloseDisplay(x)
        return True


class GameLog:
    """The current run's log, read as it grows: the scene on screen, whether a transition is
    under way, and the display mode."""

    def __init__(self, path, previous_identity):
        self.path = path
        self.previous = previous_identity
        self.offset = 0
        self.pending = ""
        self.lines = []
        self.scene = None
        self.leaving = False  # the scene on screen has finished its transition out
        self.fullscreen = False
        self.scene_since = time.monotonic()

    def identity(self):
        try:
            return os.stat(self.path).st_ino
        except OSError:
            return 0

    def refresh(self):
        identity = self.identity()
        if identity == 0 or identity == self.previous:
            return
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        self.offset += len(data)
        text = self.pending + data.decode("utf-8", "replace")
        *complete, self.pending = text.split("\n")
        for line in complete:
            self.take(line)

    def take(self, line):
        self.lines.append(line)
        shown, hidden = SHOWN.match(line), HIDDEN.match(line)
        if shown:
            self.scene, self.leaving = shown.group(1), False
            self.scene_since = time.monotonic()
        elif hidden:
            self.leaving = True
        elif line == "Toggled windowed mode to fullscreen.":
            self.fullscreen = True
        elif line == "Toggled windowed mode to windowed.":
            self.fullscreen = False

    def count(self, prefix):
        return sum(1 for line in self.lines if line.startswith(prefix))


class Soak:
    def __init__(self, args):
        self.args = args
        self.random = random.Random(args.seed)
        self.work = tempfile.mkdtemp(prefix="velmora-soak-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self.user = os.path.join(self.home, "Documents", "Velmora")
        self.logs = os.path.join(self.user, "Logs")
        self.maps = star_maps()
        self.faults = []
        self.restarts = 0
        self.rounds = 0
        self.rounds_entered = 0
        self.ends = {}  # how each run ended
        self.scenes = {}
        self.largest_log = (0, "")
        self.xvfb = None
        self.display = None
        self.game = None
        self.log = None
        self.stderr_path = None
        self.runs = 0
        self.quit_requested = False
        self.give_up = False  # a round that lasts too long is surrendered

    # --- The display and the process -----------------------------------------------------

    def stop_display(self):
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
            self.xvfb = None

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 32)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.x11 = X11(self.display)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DISPLAY", "HOME", "XDG_", "SDL_", "ASAN_", "UBSAN_"))}
        opener = os.path.join(self.work, "bin")
        os.makedirs(opener, exist_ok=True)
        with open(os.path.join(opener, "xdg-open"), "w") as stand_in:  # the feedback page is not opened
            stand_in.write('#!/bin/sh\necho "$@" >> "%s"\n' % os.path.join(self.work, "opened.txt"))
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        self.env.update({"DISPLAY": self.display, "HOME": self.home, "SDL_AUDIODRIVER": "dummy",
                         "ASAN_OPTIONS": "detect_leaks=0", "UBSAN_OPTIONS": "print_stacktrace=1",
                         "PATH": opener + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")})

    def newest_log(self):
        return os.path.join(self.logs, "Log Newest.log")

    def start_game(self):
        settings_there = os.path.exists(os.path.join(self.user, "settings.txt"))
        previous = GameLog(self.newest_log(), 0).identity()
        self.runs += 1
        self.stderr_path = os.path.join(self.work, "stderr-%d.txt" % self.runs)
        with open(self.stderr_path, "w") as stderr:
            self.game = subprocess.Popen([self.args.game], env=self.env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=stderr)
        self.log = GameLog(self.newest_log(), previous)
        self.quit_requested = False
        if not self.wait_for(lambda: self.log.scene == "Main Menu", 240):
            self.fault("run %d: no main menu within 240 s" % self.runs)
            return False
        if self.runs > 1:
            self.check_previous_log()
        if settings_there and self.log.count("Settings file loaded.") != 1:
            self.fault("run %d: the settings file did not load: %s" % (self.runs, self.settings_lines()))
        return True

    def settings_lines(self):
        return [line for line in self.log.lines if "ettings" in line][:3]

    def check_previous_log(self):
        path = os.path.join(self.logs, "Log Old 1.log")
        lines = open(path, errors="replace").read().splitlines() if os.path.exists(path) else []
        if not lines or lines[-1] != END_LINE:
            self.fault("run %d: the previous log ends with %r" % (self.runs, lines[-1] if lines else None))

    def wait_for(self, condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.log.refresh()
            if condition():
                return True
            if self.game.poll() is not None:
                self.log.refresh()
                return condition()
            time.sleep(0.05)
        return False

    def end_of_run(self, how, window_system_errors=False):
        """The game has ended (or is asked to): its exit code, the end of its log, its error
        lines, its log size and its sanitizer output."""
        self.ends[how.split(" (")[0]] = self.ends.get(how.split(" (")[0], 0) + 1
        try:
            code = self.game.wait(timeout=120)
        except subprocess.TimeoutExpired:
            self.fault("run %d: still running 120 s after %s" % (self.runs, how))
            self.game.kill()
            code = self.game.wait()
        self.log.refresh()
        if code != 0:
            self.fault("run %d: exit code %d after %s" % (self.runs, code, how))
        if not self.log.lines or self.log.lines[-1] != END_LINE:
            self.fault("run %d: the log ends with %r after %s" % (self.runs, self.log.lines[-1:], how))
        expected = EXPECTED_ERRORS + ((WINDOW_SYSTEM_ERROR,) if window_system_errors else ())
        for line in sorted(set(l for l in self.log.lines if l.startswith("ERROR:"))):
            if not line.startswith(expected):
                self.fault("run %d: %s" % (self.runs, line))
        self.rounds += self.log.count('Finished transitioning in for Scene "Combat"')
        left = None
        for line in self.log.lines:
            shown, hidden = SHOWN.match(line), HIDDEN.match(line)
            if hidden:
                left = hidden.group(1)
            if shown:
                self.scenes[shown.group(1)] = self.scenes.get(shown.group(1), 0) + 1
                # The combat scene also comes back from the in-game menu and the guide.
                self.rounds_entered += shown.group(1) == "Combat" and left == "Navigation"
        self.measure_logs()
        report = [l for l in open(self.stderr_path, errors="replace").read().splitlines()
                  if any(marker in l for marker in SANITIZER_REPORTS)]
        if report:
            self.fault("run %d: sanitizer report (%s): %s" % (self.runs, self.stderr_path, report[0]))

    def measure_logs(self):
        for name in os.listdir(self.logs):
            size = os.path.getsize(os.path.join(self.logs, name))
            if size > self.largest_log[0]:
                self.largest_log = (size, name)
            if size > LOG_SIZE_LIMIT:
                self.fault("log %s has grown to %d bytes" % (name, size))

    def fault(self, text):
        print("FAULT: " + text, flush=True)
        self.faults.append(text)

    # --- Input ---------------------------------------------------------------------------

    def screen(self, point):
        x, y = point
        if self.log.fullscreen:
            return int(x + 960), int(540 - y)
        return int(320 + (x + 960) * 2 / 3), int(180 + (540 - y) * 2 / 3)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + [str(a) for a in arguments], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def move(self, point):
        self.xdotool("mousemove", *self.screen(point))

    def click(self, point, button=1):
        self.xdotool("mousemove", *self.screen(point), "click", button)

    def drag(self, start, end, button):
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        self.xdotool("mousemove", *self.screen(start), "mousedown", button, "mousemove", *self.screen(middle),
                     "mousemove", *self.screen(end), "mouseup", button)

    def anywhere(self):
        return (self.random.randint(-960, 959), self.random.randint(-539, 539))

    def near(self, point, spread):
        return (point[0] + self.random.randint(-spread, spread), point[1] + self.random.randint(-spread, spread))

    def random_input(self):
        kind = self.random.choice(["click", "click", "right", "drag", "drag", "key", "move"])
        if kind == "click":
            self.click(self.anywhere())
        elif kind == "right":
            self.click(self.anywhere(), 3)
        elif kind == "drag":
            self.drag(self.anywhere(), self.anywhere(), self.random.choice([1, 3]))
        elif kind == "key":
            self.xdotool("key", self.random.choice(["1", "2", "3", "q"] + OTHER_KEYS))
        else:
            self.move(self.anywhere())

    # --- Playing -------------------------------------------------------------------------

    def press(self, scene, name):
        self.click(SCENE_BUTTONS[scene][name])

    def current_map(self):
        try:
            lines = open(os.path.join(self.user, "settings.txt")).read().splitlines()
            index = int(lines[4])
        except (OSError, ValueError, IndexError):
            index = 0
        return self.maps[index] if 0 <= index < len(self.maps) else self.maps[0]

    def play_navigation(self):
        choice = self.random.random()
        if choice < 0.75:
            # A point's card opens on hover; its button (Play, or Back once won) lies below it.
            point = self.random.choice(self.current_map())
            self.move(point)
            time.sleep(0.15)
            self.click((point[0] + 11, point[1] - 20))
        elif choice < 0.8:
            self.click(TOP_HUD["menu"])
        elif choice < 0.83:
            self.click(TOP_HUD["guide"])
        else:
            self.click(self.near((0, 0), 400))

    def turret(self):
        angle = self.random.choice(range(8)) * 45 + 22.5
        return (round(STATION[0] + TURRET_RING * math.cos(math.radians(angle))),
                round(STATION[1] + TURRET_RING * math.sin(math.radians(angle))))

    def play_combat(self):
        choice = self.random.random()
        if choice < 0.55:
            # Orders for one group: select it, draw its line, name its target.
            self.xdotool("key", self.random.choice(["1", "2", "3"]))
            start = self.near((-300, self.random.randint(-350, 350)), 60)
            self.drag(start, self.near(start, 250), 3)
            self.click(self.turret())
        elif choice < 0.65:
            self.drag(self.near((-480, 300), 80), self.near((-150, -350), 80), 1)  # selection rectangle
        elif choice < 0.72:
            self.click(self.near((-200, 0), 300), 3)  # move the selection to one point
        elif choice < 0.75:
            self.xdotool("key", "q")
        elif choice < 0.78:
            self.click(TOP_HUD["menu"])
        elif choice < 0.80:
            self.click(TOP_HUD["guide"])
        else:
            self.random_input()

    def play_menu(self, scene):
        if self.give_up and scene in ("In Game Menu", "Surrender"):
            self.press(scene, "surrender")
            return
        if scene in ("Defeat", "Victory"):
            self.give_up = False
        buttons = SCENE_BUTTONS.get(scene)
        if not buttons or self.random.random() < 0.15:
            self.random_input()
            return
        if scene == "Settings" and self.random.random() < 0.3:
            self.drag_slider()
            return
        names = list(buttons)
        name = self.random.choices(names, [button_weight(scene, n) for n in names])[0]
        self.press(scene, name)

    def drag_slider(self):
        y = self.random.choice([151, 61])  # music, sound
        start, end = self.random.random(), self.random.random()
        self.drag((-208 + start * 307, y), (-208 + end * 307, y), 1)

    def step(self):
        scene = self.log.scene
        if self.log.leaving or self.random.random() < 0.05:
            self.random_input()  # a press during a transition must do nothing
        elif scene == "Navigation":
            self.play_navigation()
        elif scene == "Combat":
            self.play_combat()
        else:
            self.play_menu(scene)
        if time.monotonic() - self.log.scene_since > 300 and scene in ("Combat", "Navigation"):
            self.give_up = True  # a long stay: surrender through the in-game menu
            self.click(TOP_HUD["menu"])
        time.sleep(self.random.uniform(0.05, 0.5))

    def quit_by_buttons(self):
        deadline = time.monotonic() + 120
        while self.game.poll() is None and time.monotonic() < deadline:
            self.log.refresh()
            scene = self.log.scene
            if not self.log.leaving:
                if scene in ("Combat", "Navigation"):
                    self.click(TOP_HUD["menu"])
                elif scene in LEAVE:
                    self.press(scene, LEAVE[scene])
            time.sleep(0.4)
        return self.game.poll() is not None

    def session(self, deadline):
        if not self.start_game():
            self.game.kill()
            self.end_of_run("a start that never reached the main menu")
            return
        end = min(deadline, time.monotonic() + self.random.uniform(60, 240))
        while time.monotonic() < end:
            self.log.refresh()
            if self.game.poll() is not None:
                break
            self.step()
        if self.game.poll() is not None:
            # A random press on a Quit button ends the game as the player asked: a clean end is no fault.
            self.end_of_run("a quit during play (last scene %s)" % self.log.scene)
            return
        end = self.random.random()
        if end < 0.4:
            if not self.quit_by_buttons():
                self.fault("run %d: the Quit buttons did not end the game (scene %s)" % (self.runs, self.log.scene))
                self.x11.close_window(self.env)
            self.end_of_run("the Quit button")
        elif end < 0.7:
            if not self.x11.close_window(self.env):
                self.fault("run %d: no window to close" % self.runs)
            self.end_of_run("closing the window")
        elif end < 0.9:
            how = self.random.choice(["windowclose", "windowkill"])
            if not self.x11.take_window(self.env, how):
                self.fault("run %d: no window for xdotool %s" % (self.runs, how))
            self.end_of_run("xdotool " + how, window_system_errors=True)
        else:
            # The X server goes away under the game; the next run gets a new one.
            self.stop_display()
            self.end_of_run("the X server stopped", window_system_errors=True)
            self.start_display()

    def run(self):
        self.start_display()
        started = time.monotonic()
        deadline = started + self.args.seconds
        try:
            while time.monotonic() < deadline:
                self.session(deadline)
            # One more start checks the last run's log and settings as every restart does.
            if self.runs > 0 and self.start_game():
                self.x11.close_window(self.env)
                self.end_of_run("the final check's close")
            self.restarts = max(0, self.runs - 1)
        finally:
            if self.game and self.game.poll() is None:
                self.game.kill()
            self.stop_display()
        seconds = time.monotonic() - started
        print("seconds: %d" % seconds)
        print("restarts: %d" % self.restarts)
        print("rounds played: %d (combat scene shown; %d of them entered from the star map)"
              % (self.rounds, self.rounds_entered))
        print("scenes visited: %s" % ", ".join("%s %d" % item for item in sorted(self.scenes.items())))
        print("runs ended by: %s" % ", ".join("%s %d" % item for item in sorted(self.ends.items())))
        print("faults found: %d" % len(self.faults))
        for fault in self.faults:
            print("  " + fault)
        print("largest log: %d bytes (%s)" % self.largest_log)
        if not self.faults:
            shutil.rmtree(self.work, ignore_errors=True)
        else:
            print("kept for inspection: " + self.work)
        return 1 if self.faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=int, required=True)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    sys.exit(Soak(args).run())


if __name__ == "__main__":
    main()
