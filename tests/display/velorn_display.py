# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the built program on a virtual X display with a window manager and drives it like a person:
mouse clicks and key presses through xdotool, the screen read back with ImageMagick's import.

Positions are those of the window on a 1024 x 768 screen, the size the layout is designed for.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
SKIP = 77  # the test's SKIP_RETURN_CODE

# Where the controls are on a 1024 x 768 screen, in screen pixels.
LANGUAGE_RUSSIAN = (335, 375)
LANGUAGE_ENGLISH = (685, 375)
NAME_FIELD = (511, 380)
PANEL_CAPTIONS = {
    "drive": (60, 64),
    "folder": (60, 96),
    "file": (60, 128),
    "parameters": (850, 64),
    "read": (850, 96),
    "interface": (850, 128),
}
FIRST_FILE = (60, 152)  # the first row of the file list once its panel is open
FILE_LIST = (25, 143, 224, 222)  # x, y, width, height of the open file list
FILE_ROW = 19  # the height of a row of the file list
FIXED_POSITION = (468, 679)  # the command that switches fixed and accidental placement
START_READING = (481, 719)
COMMAND_BOX = (380, 706, 200, 26)  # the start and stop command
READING_FIELD = (262, 356, 500, 44)  # around the field in fixed mode, its border 10 px in
FIELD_CENTRE = (511, 380)  # inside the field, clear of its border by 6 pixels up and down
LEFT_PANELS = (0, 40, 270, 400)
RIGHT_PANELS = (755, 40, 269, 400)


def text_picture(pixels, box):
    """The text drawn in a grab of a field, as rows of bytes: the pixels inside the bounding box
    of the dark pixels within the field's border."""
    width, height = box[2], box[3]

    def dark(x, y):
        i = (y * width + x) * 3
        return sum(pixels[i:i + 3]) < 3 * 160

    # The field's border: the long dark rows, and the columns dark from one of them to the other.
    border_rows = [y for y in range(height) if sum(dark(x, y) for x in range(width)) > width // 2]
    if len(border_rows) < 2:
        return []
    rows = range(border_rows[0] + 1, border_rows[-1])
    rows = [y for y in rows if y not in border_rows]
    cols = [x for x in range(width) if not all(dark(x, y) for y in rows)]
    ink = [(x, y) for y in rows for x in cols if dark(x, y)]
    if not ink:
        return []
    left, right = min(x for x, _ in ink), max(x for x, _ in ink)
    top, bottom = min(y for _, y in ink), max(y for _, y in ink)
    return [pixels[(y * width + left) * 3:(y * width + right + 1) * 3] for y in range(top, bottom + 1)]


def same_text(a, b):
    """True when two pictures from text_picture show the same text. Qt places glyphs at
    fractions of a pixel, so a text drawn at another place is shaded differently and its words
    may stand a pixel apart: every dark pixel of each must have one in the other in the same row
    within a pixel to either side."""
    if not a or not b or len(a) != len(b) or abs(len(a[0]) - len(b[0])) > 6:
        return False

    def marks(rows):
        return [{i // 3 for i in range(0, len(r), 3) if sum(r[i:i + 3]) < 3 * 160} for r in rows]

    for one, other in ((marks(a), marks(b)), (marks(b), marks(a))):
        for row_one, row_other in zip(one, other):
            if any(not ({x - 1, x, x + 1} & row_other) for x in row_one):
                return False
    return True


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


class Session:
    """Xvfb, openbox and the program, each in a fresh home folder."""

    def __init__(self, program, keep_home=None):
        self.program = program
        self.processes = []
        self.home = keep_home or tempfile.mkdtemp(prefix="velorn-display-")
        self.own_home = keep_home is None
        self.env = None
        self.app = None
        self.window = None

    # -- set-up ------------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start_display()
            self.start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start_display(self):
        if shutil.which("Xvfb") is None:
            raise Skip("Xvfb is not installed (Debian package xvfb), so no display server can run")
        missing = [t for t in ("openbox", "xdotool", "xprop", "import") if shutil.which(t) is None]
        if missing:
            raise Failure("missing tools: " + ", ".join(missing) +
                          " (Debian packages openbox, xdotool, x11-utils, imagemagick;"
                          " scripts/velorn-dev test installs them)")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        deadline = time.monotonic() + 15
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            error = b""
            if xvfb.poll() is not None:
                error = xvfb.stderr.read()
            raise Skip("no display server could be started: " +
                       (error.decode(errors="replace").strip() or "Xvfb gave no display number"))
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_FONTDIR", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.env.update({
            "DISPLAY": ":" + number.decode().strip(),
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "VELORN_UPDATE_URL": "",
            "VELORN_SPONSOR_URL": "",
            "VELORN_CONNECTION_TEST_URL": "",
        })

    def start_window_manager(self):
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        wait_for("openbox to manage the screen",
                 lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                 check=False))

    def start_program(self, *arguments):
        self.app = subprocess.Popen([self.program, *arguments], env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.processes.append(self.app)
        self.window = wait_for("the main window", self.find_main_window)
        # Ready for input once it shows the language choice.
        wait_for("the language choice to show", lambda: self.ink(LANGUAGE_ENGLISH, 40, 12))

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)

    # -- the X tools ---------------------------------------------------------------------------

    def run(self, *command, check=True, binary=False):
        done = subprocess.run(command, env=self.env, capture_output=True, timeout=20)
        if check and done.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(command), done.stderr.decode(errors="replace")))
        return done.stdout if binary else done.stdout.decode(errors="replace")

    def windows(self, name):
        return self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False).split()

    def find_main_window(self):
        for window in self.windows("^Velorn"):
            if self.geometry(window)[2] >= SCREEN[0] // 2:
                return window
        return None

    def title(self, window=None):
        return self.run("xdotool", "getwindowname", window or self.window).strip()

    def geometry(self, window=None):
        """The window's client area: absolute x, y, width, height."""
        info = self.run("xwininfo", "-id", window or self.window, check=False)
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                  "Width", "Height"))
        except (KeyError, ValueError):
            return (0, 0, 0, 0)

    def wm_state(self, window=None):
        return self.run("xprop", "-id", window or self.window, "_NET_WM_STATE")

    def click(self, point):
        self.run("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1")

    def click_until(self, point, what, probe, tries=4, wait=3.0, away=(900, 700)):
        """Clicks until probe holds. A click during a panel animation is dropped by design
        (the animation runs inside another click), and on a busy machine an animation can
        pause long enough to look finished."""
        for _ in range(tries):
            self.click(point)
            self.run("xdotool", "mousemove", str(away[0]), str(away[1]))
            try:
                return wait_for(what, probe, wait)
            except Failure:
                if probe():
                    return True
        raise Failure("no effect of %d clicks: %s" % (tries, what))

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "15", text)

    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def grab(self, box):
        """The RGB bytes of a part of the screen."""
        x, y, w, h = box
        return self.run("import", "-silent", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                        "+repage", "-depth", "8", "rgb:-", binary=True)

    def ink(self, centre, half_width, half_height):
        """True when something darker than the background is drawn around a point."""
        pixels = self.grab((centre[0] - half_width, centre[1] - half_height,
                            2 * half_width, 2 * half_height))
        return any(sum(pixels[i:i + 3]) < 3 * 160 for i in range(0, len(pixels), 3))

    def save(self, box, pixels, path):
        """Writes bytes from grab() as a picture, to show what a check saw."""
        subprocess.run(["convert", "-size", "%dx%d" % box[2:], "-depth", "8", "rgb:-", path],
                       input=pixels, env=self.env, check=False, timeout=20)

    def screenshot(self, path):
        self.run("import", "-silent", "-window", "root", path)

    def settled(self, box, quiet=0.4, timeout=10.0):
        """The part of the screen once it has stopped changing for a while."""
        last = self.grab(box)
        since = time.monotonic()
        deadline = since + timeout
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.grab(box)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return now
        raise Failure("the screen kept changing at %r" % (box,))

    # -- steps of a run ------------------------------------------------------------------------

    def log_in(self, name, english=True):
        self.click(LANGUAGE_ENGLISH if english else LANGUAGE_RUSSIAN)
        wait_for("the name field", lambda: self.ink(NAME_FIELD, 200, 14))
        self.click(NAME_FIELD)
        self.type_text(name)
        self.key("Return")
        wait_for("the panels after the login", lambda: self.ink(PANEL_CAPTIONS["file"], 40, 10))

    def open_panel(self, which):
        self.click(PANEL_CAPTIONS[which])

    def open_first_file(self):
        """Opens the file panel and clicks the first file; returns the new caption."""
        before = self.title()
        self.open_panel("file")
        wait_for("the file list", lambda: self.ink(FIRST_FILE, 30, 8))
        self.settled(FILE_LIST)
        self.click(FIRST_FILE)
        return wait_for("the caption to name the file",
                        lambda: self.title() != before and self.title())

    def close_and_register(self):
        """Closes the window by Alt+F4, answers the registration question with Enter (its
        default, Yes) and returns the program's exit status."""
        self.key("alt+F4")
        box = wait_for("the registration question",
                       lambda: (self.windows("^Closing program$") or [None])[0])
        self.run("xdotool", "windowactivate", "--sync", box, check=False)
        self.key("Return")
        return self.program_exit()

    def program_exit(self, timeout=10):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")


def main(run, name, doc, helpers=0):
    """Runs run(session) on the program named on the command line, as a CTest test: 0 when it
    passes, 1 when it fails (with a screenshot of the failure, name-failure.png), SKIP when no
    display can be had. The helper programs the test names after it stay in sys.argv."""
    if len(sys.argv) != 2 + helpers:
        print(doc, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    shot = None
    try:
        with Session(program) as s:
            try:
                run(s)
            except Failure:
                shot = os.path.abspath(name + "-failure.png")
                s.screenshot(shot)
                raise
    except Skip as e:
        print("SKIPPED: " + str(e))
        return SKIP
    except Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        if shot:
            print("the screen at the failure: " + shot, file=sys.stderr)
        return 1
    print("passed")
    return 0
