#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One run of the program on a real X server with a window manager, as a person would use it:
the language, a name, a text from the file list, start, stop, the window closed and the user
registered. Checks the window, the caption, the reading field and the profile left behind.

usage: desktop_run.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

NAME = "Anna Lee"
# Every chunk of 45 symbols (a new user's amount) is the end notice's text followed by blanks,
# which the field shows as one space: so a chunk on the screen must look like the end notice,
# though the field and the centred text may stand a few pixels apart.
UNIT = "End of text" + " " * 34
UNITS = 60  # 6 s at a new user's 100 ms, time enough to stop it halfway
PROFILE_BYTES = 33 * 40


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def maximised(s):
    state = s.wm_state()
    x, y, w, h = s.geometry()
    return ("_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state
            and x == 0 and w == vd.SCREEN[0] and y + h == vd.SCREEN[1])


def check_unmovable(s):
    x, y, w, h = s.geometry()
    # As a program would ask, and as a person would drag the title bar.
    s.run("xdotool", "windowmove", s.window, "120", "90")
    time.sleep(0.3)
    vd.wait_for("the window to fill the screen again after windowmove", lambda: maximised(s), 5)
    s.run("xdotool", "mousemove", "500", str(max(y // 2, 5)), "mousedown", "1",
          "mousemove", "600", "200", "mousemove", "650", "260", "mouseup", "1")
    time.sleep(0.3)
    vd.wait_for("the window to fill the screen again after a drag", lambda: maximised(s), 5)
    check(s.geometry() == (x, y, w, h), "the window moved: %r, was %r" % (s.geometry(), (x, y, w, h)))


def run(s):
    story = os.path.join(s.home, "story.txt")
    with open(story, "w", encoding="ascii") as f:
        f.write(UNIT * UNITS)
    size = os.path.getsize(story)

    s.start_program()
    vd.wait_for("the window to open maximised", lambda: maximised(s))
    check_unmovable(s)
    check(s.title() == "Velorn", "caption at start: %r" % s.title())

    s.log_in(NAME)
    caption = s.open_first_file()
    expected = "Velorn   >>>>   story   >>>>   %d KB" % (size // 1024)
    check(caption == expected, "caption %r, expected %r" % (caption, expected))

    away = (900, 700)  # the pointer off the commands, so that none shows underlined
    s.run("xdotool", "mousemove", *map(str, away))
    command = s.settled(vd.COMMAND_BOX)
    s.click_until(vd.START_READING, "the command to read Stop",
                  lambda: s.grab(vd.COMMAND_BOX) != command)
    vd.wait_for("a chunk in the field", lambda: s.ink(vd.FIELD_CENTRE, 200, 6))
    # The panels close with an animation; the click to stop waits for its end, as a person does.
    s.settled(vd.LEFT_PANELS, quiet=1.0)
    check(not s.ink(vd.FIRST_FILE, 30, 8), "the file panel stayed open while reading")
    s.click_until(vd.START_READING, "the command to read Start again",
                  lambda: s.grab(vd.COMMAND_BOX) == command)
    chunk = s.settled(vd.READING_FIELD)
    # The amount read so far, to tell this stop from the end of the text.
    s.settled(vd.LEFT_PANELS, quiet=1.0)
    closed = s.grab(vd.RIGHT_PANELS)
    s.click_until(vd.PANEL_CAPTIONS["read"], "the panel of the amount read to open",
                  lambda: s.grab(vd.RIGHT_PANELS) != closed)
    read_at_stop = s.settled(vd.RIGHT_PANELS, quiet=1.0)

    # Read on to the end: the end notice in the same field.
    s.click_until(vd.START_READING, "reading to go on", lambda: s.grab(vd.COMMAND_BOX) != command)
    vd.wait_for("the end of the text", lambda: s.grab(vd.COMMAND_BOX) == command, 60, 0.25)
    notice = s.settled(vd.READING_FIELD)
    check(s.settled(vd.RIGHT_PANELS) != read_at_stop, "the text had ended before the stop")
    shown = vd.text_picture(chunk, vd.READING_FIELD)
    if not vd.same_text(shown, vd.text_picture(notice, vd.READING_FIELD)):
        s.save(vd.READING_FIELD, chunk, "desktop_run-chunk.png")
        s.save(vd.READING_FIELD, notice, "desktop_run-notice.png")
        raise vd.Failure("the field after stopping does not show the chunk (see desktop_run-chunk.png"
                         " and desktop_run-notice.png)")
    check(s.title() == caption, "caption changed while reading: %r" % s.title())

    status = s.close_and_register()
    output = s.app.stdout.read().decode(errors="replace")
    check(status == 0, "the program ended with %d:\n%s" % (status, output))
    # The database's connection is closed before it is removed: no warning at a normal exit.
    check("still in use" not in output, "a warning at exit:\n" + output)
    profile = os.path.join(s.home, "data", "Velorn", NAME + ".dat")
    check(os.path.isfile(profile), "no profile at " + profile)
    check(os.path.getsize(profile) >= PROFILE_BYTES,
          "profile of %d bytes" % os.path.getsize(profile))


if __name__ == "__main__":
    sys.exit(vd.main(run, "desktop_run", __doc__))
