#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program by keys alone on a real X server with a window manager, the mouse never
moved: under an English desktop Enter at once chooses English; the name and Enter log in;
Shift+Tab reaches the file panel's caption, Enter opens it, Tab and Enter choose the first file;
Tab goes on to the parameters' caption, Enter opens it, Tab reaches the time's bar and Home sets
its least time; Shift+Tab back to the start command and Enter reads the short text to its end;
Alt+F4 and Enter close the program and register the user. The journal then holds the one run,
the whole text at the time set by the bar, and the profile is written.

usage: keyboard_only.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = "The river was wide and slow at the bend below the mill. " * 3
TIME_VALUE_BOX = (940, 100, 60, 24)  # the time of demonstration's value, the panel open


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def keys(s, *names):
    for name in names:
        s.key(name)
        time.sleep(0.15)  # a step of the panels' animation comes between two keys of a person


def run(s):
    with open(os.path.join(s.home, "river.txt"), "w", encoding="utf-8") as f:
        f.write(TEXT)
    s.start_program()
    pointer = s.run("xdotool", "getmouselocation").split()[:2]  # x and y
    s.key("Return")  # the desktop's language has the keyboard
    vd.wait_for("the name field", lambda: s.ink(vd.NAME_FIELD, 200, 14))
    s.type_text("Anna")
    s.key("Return")
    vd.wait_for("the panels after the login", lambda: s.ink(vd.PANEL_CAPTIONS["file"], 40, 10))
    s.settled(vd.LEFT_PANELS)

    # The file panel's caption is the one before the field.
    keys(s, "shift+Tab", "Return")
    vd.wait_for("the file list", lambda: s.ink(vd.FIRST_FILE, 30, 8))
    s.settled(vd.FILE_LIST)
    before = s.title()
    keys(s, "Tab", "Return")
    vd.wait_for("the caption to name the file", lambda: "river" in s.title() and s.title() != before)

    # On past the clipboard's caption, the field and the two commands to the parameters.
    keys(s, "Tab", "Tab", "Tab", "Tab", "Tab", "Return")
    vd.wait_for("the parameters panel", lambda: s.ink((980, 111), 20, 8), 5)
    s.settled(vd.RIGHT_PANELS)
    time_before = s.settled(TIME_VALUE_BOX)
    keys(s, "Tab", "Tab", "Home")
    vd.wait_for("Home on the time's bar to set its least time",
                lambda: s.grab(TIME_VALUE_BOX) != time_before, 3)

    # Back over the time's caption and the panel's to the start command.
    keys(s, "shift+Tab", "shift+Tab", "shift+Tab", "Return")
    vd.wait_for("the end notice and the panels back",
                lambda: s.ink(vd.FIELD_CENTRE, 200, 6) and s.ink((60, 152), 30, 8), 15)
    s.screenshot(os.path.abspath("keyboard_only_end.png"))
    check(s.app.poll() is None, "the program ended")

    s.close_and_register()
    check(s.run("xdotool", "getmouselocation").split()[:2] == pointer, "the pointer moved")

    data = os.path.join(s.home, "data", "Velorn")
    check(os.path.exists(os.path.join(data, "Anna.dat")), "no profile after the registration")
    db = sqlite3.connect(os.path.join(data, "velorn.sqlite"))
    runs = db.execute("SELECT chars, interval_ms, text_name FROM journal").fetchall()
    db.close()
    check(len(runs) == 1, "runs in the journal: %r" % runs)
    chars, interval, name = runs[0]
    check(interval == 10, "the run's time of demonstration: %r" % interval)
    check("river" in name, "the run's text: %r" % name)
    check(abs(chars - len(TEXT)) <= 2, "%d characters read of %d" % (chars, len(TEXT)))


if __name__ == "__main__":
    sys.exit(vd.main(run, "keyboard_only", __doc__))
