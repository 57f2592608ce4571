#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The help window on a real X server with a window manager: it belongs to the main window, so a
click on the main window leaves it on top and gives it the keyboard back; minimised, it goes down
with the main window and comes back on top with it, the main window's elements still hidden; the
main window's close button does nothing while it is open.

usage: secondary_windows.py PATH_TO_VELORN
With VELORN_SHOTS set to a folder, screenshots of the checked moments are left there.
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

MENU_PROGRAM = (127, 27)  # the Russian menu bar
MENU_HELP = (140, 48)
MAIN_CLOSE_BUTTON = (1013, 9)  # openbox's close button of the maximised main window
ON_THE_MAIN_WINDOW = (900, 650)  # clear of the help window and of every control
HELP_CAPTION = "^Справка$"


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def keep_screen(s, name):
    """A screenshot for a person to look at, when VELORN_SHOTS names a folder."""
    folder = os.environ.get("VELORN_SHOTS")
    if folder:
        s.screenshot(os.path.join(folder, name))


def window_id(s, window):
    return "0x%x" % int(window)


def stacking(s):
    """The managed windows from bottom to top."""
    line = s.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(w, 16) for w in line.partition("#")[2].replace(",", " ").split()]


def active(s):
    line = s.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    value = line.partition("#")[2].strip()
    return int(value, 16) if value else 0


def iconic(s, window):
    return "Iconic" in s.run("xprop", "-id", window, "WM_STATE", check=False)


def above(s, top, below):
    order = stacking(s)
    return int(top) in order and int(below) in order and \
        order.index(int(top)) > order.index(int(below))


def open_help(s):
    s.click(MENU_PROGRAM)
    time.sleep(0.5)
    s.click(MENU_HELP)
    return vd.wait_for("the help window", lambda: (s.windows(HELP_CAPTION) or [None])[0])


def run(s):
    s.start_program()
    s.log_in("Anna", english=False)
    file_caption = vd.PANEL_CAPTIONS["file"]
    check(s.ink(file_caption, 40, 10), "no panels after the login")
    help_window = open_help(s)
    help_box = s.geometry(help_window)
    transient = s.run("xprop", "-id", help_window, "WM_TRANSIENT_FOR")
    check(window_id(s, s.window) in transient,
          "the help window is not transient for the main window: " + transient.strip())
    vd.wait_for("the panels to hide", lambda: not s.ink(file_caption, 40, 10))
    help_seen = s.settled(help_box)

    # A click on the disabled main window: the help window stays on top and takes the keyboard.
    s.click(ON_THE_MAIN_WINDOW)
    vd.wait_for("the help window to be active again", lambda: active(s) == int(help_window), 5)
    check(above(s, help_window, s.window), "the main window was raised over the help window")
    check(s.settled(help_box) == help_seen, "the help window was covered by the click")
    keep_screen(s, "secondary_windows-click.png")

    # Minimised, it goes down with the main window and comes back on top with it.
    s.run("xdotool", "windowminimize", help_window)
    vd.wait_for("both windows to go to the taskbar",
                lambda: iconic(s, help_window) and iconic(s, s.window), 5)
    s.run("xdotool", "windowactivate", s.window, check=False)
    vd.wait_for("both windows to come back",
                lambda: not iconic(s, help_window) and not iconic(s, s.window), 5)
    vd.wait_for("the help window on top and active after the restore",
                lambda: above(s, help_window, s.window) and active(s) == int(help_window), 5)
    time.sleep(0.5)
    check(not s.ink(file_caption, 40, 10), "the panels came back behind the help window")
    keep_screen(s, "secondary_windows-restore.png")

    # The main window's close button does nothing while the help window is open.
    s.click(MAIN_CLOSE_BUTTON)
    time.sleep(1.0)
    check(s.app.poll() is None, "the program ended behind the help window")
    check(s.windows(HELP_CAPTION), "the help window went away")
    check(not s.windows("^Closing program$|^Завершение работы$"), "a closing question came")

    # Escape closes it and gives the main window back.
    vd.wait_for("the help window to be active", lambda: active(s) == int(help_window), 5)
    s.key("Escape")
    vd.wait_for("the help window to close", lambda: not s.windows(HELP_CAPTION), 5)
    vd.wait_for("the panels to come back", lambda: s.ink(file_caption, 40, 10), 5)


if __name__ == "__main__":
    sys.exit(vd.main(run, "secondary_windows", __doc__))
