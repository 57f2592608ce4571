#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keys and the progress window on a real X server with a window manager: Space starts and
stops reading through the window manager's keyboard focus; while reading, Right and Left step a
chunk forward and back and Up makes the time shorter without stopping, told for a moment in a note
beside the field; F1 opens the help window; the
progress window opens from the menu as a modal window of the main window, keeps the keyboard
after a click on the main window, and Escape gives the main window back.

usage: keys_and_progress.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

MENU_PROGRAM = (75, 27)  # the English menu bar
MENU_PROGRESS = (95, 94)
ON_THE_MAIN_WINDOW = (1000, 740)  # clear of the progress window and of every control
TIME_VALUE = (980, 111)  # the time of demonstration's value, once the parameters panel is open
TIME_VALUE_BOX = (940, 100, 60, 24)
BESIDE_THE_FIELD = (890, 378)  # the note of a new time, right of the field in fixed mode


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def active(s):
    value = s.run("xprop", "-root", "_NET_ACTIVE_WINDOW").partition("#")[2].strip()
    return int(value, 16) if value else 0


def transient_for(s, window):
    value = s.run("xprop", "-id", window, "WM_TRANSIENT_FOR", check=False).partition("#")[2]
    return int(value.strip(), 16) if value.strip() else 0


def run(s):
    with open(os.path.join(s.home, "river.txt"), "w", encoding="utf-8") as f:
        f.write("The river was wide and slow at the bend below the mill. " * 200)
    s.start_program()
    s.log_in("Anna")
    s.open_first_file()
    s.settled(vd.LEFT_PANELS)
    stopped = s.settled(vd.COMMAND_BOX)

    s.key("space")
    vd.wait_for("Space to start reading", lambda: s.grab(vd.COMMAND_BOX) != stopped, 5)
    vd.wait_for("a chunk in the field", lambda: s.ink(vd.FIELD_CENTRE, 200, 6), 5)
    s.key("space")
    vd.wait_for("Space to stop reading", lambda: s.grab(vd.COMMAND_BOX) == stopped, 10)
    s.settled(vd.RIGHT_PANELS)  # the panels open again step by step

    # A long time of demonstration, typed: each chunk stands three seconds.
    s.open_panel("parameters")
    vd.wait_for("the parameters panel", lambda: s.ink(TIME_VALUE, 20, 8), 5)
    s.click(TIME_VALUE)
    s.key("ctrl+a")
    s.type_text("3000")
    s.key("Return")
    vd.wait_for("Enter to start reading", lambda: s.grab(vd.COMMAND_BOX) != stopped, 5)
    s.settled(vd.RIGHT_PANELS)  # the panels close as the reading starts
    s.key("space")
    vd.wait_for("Space to stop reading", lambda: s.grab(vd.COMMAND_BOX) == stopped, 10)
    vd.wait_for("the parameters panel back", lambda: s.ink(TIME_VALUE, 20, 8), 5)
    s.settled(vd.RIGHT_PANELS)
    time_before = s.settled(TIME_VALUE_BOX)
    s.key("space")
    vd.wait_for("Space to start reading again", lambda: s.grab(vd.COMMAND_BOX) != stopped, 5)
    vd.wait_for("a chunk in the field", lambda: s.ink(vd.FIELD_CENTRE, 200, 6), 5)
    first = s.grab(vd.READING_FIELD)
    s.key("Right")
    vd.wait_for("Right to show the next chunk at once",
                lambda: s.grab(vd.READING_FIELD) != first, 1.5)
    s.key("Left")
    vd.wait_for("Left to show the chunk before again",
                lambda: s.grab(vd.READING_FIELD) == first, 1.5)
    for _ in range(5):
        s.key("Up")
    check(s.grab(vd.COMMAND_BOX) != stopped, "the arrows stopped the reading")
    vd.wait_for("the new time beside the field", lambda: s.ink(BESIDE_THE_FIELD, 110, 8), 2)
    vd.wait_for("the note of the new time to go", lambda: not s.ink(BESIDE_THE_FIELD, 110, 8), 5)
    s.key("space")
    vd.wait_for("Space to stop reading", lambda: s.grab(vd.COMMAND_BOX) == stopped, 10)
    vd.wait_for("the parameters panel back", lambda: s.ink(TIME_VALUE, 20, 8), 5)
    s.settled(vd.RIGHT_PANELS)
    check(s.settled(TIME_VALUE_BOX) != time_before, "Up left the time of demonstration as it was")

    s.key("F1")
    help_window = vd.wait_for("F1 to open the help", lambda: (s.windows("^Get help$") or [None])[0])
    check(transient_for(s, help_window) == int(s.window), "the help window is not the main one's")
    s.run("xdotool", "windowactivate", "--sync", help_window, check=False)
    s.key("Escape")
    vd.wait_for("the help to close", lambda: not s.windows("^Get help$"), 5)

    s.click(MENU_PROGRAM)
    vd.wait_for("the program menu", lambda: s.ink((MENU_PROGRESS[0], MENU_PROGRESS[1]), 30, 6))
    s.click(MENU_PROGRESS)
    progress = vd.wait_for("the progress window", lambda: (s.windows("^Progress$") or [None])[0])
    check(transient_for(s, progress) == int(s.window),
          "the progress window is not transient for the main window")
    state = s.run("xprop", "-id", progress, "_NET_WM_STATE", check=False)
    check("_NET_WM_STATE_MODAL" in state, "the progress window is not modal: " + state.strip())
    vd.wait_for("the progress window to be active", lambda: active(s) == int(progress), 5)
    s.click(ON_THE_MAIN_WINDOW)
    vd.wait_for("the progress window to be active after a click on the main window",
                lambda: active(s) == int(progress), 5)
    s.key("Escape")
    vd.wait_for("the progress window to close", lambda: not s.windows("^Progress$"), 5)
    vd.wait_for("the panels to come back", lambda: s.ink(vd.PANEL_CAPTIONS["file"], 40, 10), 5)
    check(s.app.poll() is None, "the program ended")


if __name__ == "__main__":
    sys.exit(vd.main(run, "keys_and_progress", __doc__))
