#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second start with a file, as a second "Open with" starts the program, while it runs on a
real X server with a window manager: the second start ends at once with status 0 and opens no
window; the running program reads the file after the login when none happened yet, and later,
when its window is down on the taskbar, comes back in front and reads the next one.

usage: second_start.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = "The river was wide and slow at the bend below the mill. " * 40


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def second_start(s, *arguments):
    """Starts the program again, from another folder, as a file manager does; returns how it
    ended and what it wrote."""
    start = time.monotonic()
    done = subprocess.run([s.program, *arguments], env=s.env, capture_output=True, timeout=30,
                          cwd=s.home)
    return done.returncode, done.stdout + done.stderr, time.monotonic() - start


def main_windows(s):
    return [w for w in s.windows("^Velorn") if s.geometry(w)[2] >= vd.SCREEN[0] // 2]


def caption(name):
    return "Velorn   >>>>   %s   >>>>   %d KB" % (name, len(TEXT) // 1024)


def run(s):
    folder = os.path.join(s.home, "far away")
    os.makedirs(folder)
    for name in ("first river.txt", "second river.txt"):
        with open(os.path.join(folder, name), "w", encoding="ascii") as f:
            f.write(TEXT)
    s.start_program()
    # Relative to the second start's own folder, as a shell hands it.
    code, output, _ = second_start(s, os.path.join("far away", "first river.txt"))
    check(code == 0, "the second start before the login ended with %d: %r" % (code, output))
    check(main_windows(s) == [s.window], "a second window: %r" % main_windows(s))
    check(s.app.poll() is None, "the running program ended")
    check(s.title() == "Velorn", "caption before the login: %r" % s.title())
    s.log_in("Anna")
    vd.wait_for("the caption to name the first file",
                lambda: s.title() == caption("first river"), 10)

    s.run("xdotool", "windowminimize", s.window)
    vd.wait_for("the window to go down",
                lambda: "_NET_WM_STATE_HIDDEN" in s.wm_state(), 10)
    code, output, _ = second_start(s, os.path.join(folder, "second river.txt"))
    check(code == 0, "the second start ended with %d: %r" % (code, output))
    vd.wait_for("the window to come back",
                lambda: "_NET_WM_STATE_HIDDEN" not in s.wm_state(), 10)
    vd.wait_for("the window to be in front",
                lambda: s.run("xdotool", "getactivewindow", check=False).strip() == s.window, 10)
    vd.wait_for("the caption to name the second file",
                lambda: s.title() == caption("second river"), 10)
    check(main_windows(s) == [s.window], "a second window: %r" % main_windows(s))
    check(not s.windows("^Error"), "an error box")
    s.settled(vd.FILE_LIST)
    s.screenshot(os.path.abspath("second_start.png"))

    # Asked for nothing, the second start only brings the window in front.
    s.run("xdotool", "windowminimize", s.window)
    vd.wait_for("the window to go down", lambda: "_NET_WM_STATE_HIDDEN" in s.wm_state(), 10)
    code, output, _ = second_start(s)
    check(code == 0, "the second start without a file ended with %d: %r" % (code, output))
    vd.wait_for("the window to come back",
                lambda: "_NET_WM_STATE_HIDDEN" not in s.wm_state(), 10)
    check(s.title() == caption("second river"), "the caption changed: %r" % s.title())


if __name__ == "__main__":
    sys.exit(vd.main(run, "second_start", __doc__))
