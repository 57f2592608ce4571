#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started with a file, as "Open with" starts it, on a real X server with a window
manager: after the language and the name the caption names the file, and the file list shows
its folder with it highlighted.

usage: file_given.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = "The river was wide and slow at the bend below the mill. " * 40


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def row_colours(s, row):
    """The colours of a strip across one row of the open file list, most common first."""
    x, y, w, _ = vd.FILE_LIST
    box = (x + 4, y + 3 + row * vd.FILE_ROW + vd.FILE_ROW // 2 - 1, w - 24, 2)
    pixels = s.grab(box)
    counts = {}
    for i in range(0, len(pixels), 3):
        counts[pixels[i:i + 3]] = counts.get(pixels[i:i + 3], 0) + 1
    return sorted(counts, key=counts.get, reverse=True)


def run(s):
    folder = os.path.join(s.home, "far away")
    os.makedirs(folder)
    given = os.path.join(folder, "b given river.txt")
    for name in ("a before.txt", "b given river.txt", "c after.txt"):
        with open(os.path.join(folder, name), "w", encoding="ascii") as f:
            f.write(TEXT)
    s.start_program(given)
    check(s.title() == "Velorn", "caption before the login: %r" % s.title())
    s.log_in("Anna")
    expected = "Velorn   >>>>   b given river   >>>>   %d KB" % (len(TEXT) // 1024)
    vd.wait_for("the caption to name the file", lambda: s.title() == expected, 10)
    # The caption as the window manager has it too.
    check(expected in s.run("xprop", "-id", s.window, "_NET_WM_NAME"), "xprop: no such caption")
    s.settled(vd.FILE_LIST)
    s.screenshot(os.path.abspath("file_given.png"))
    rows = [row_colours(s, k)[0] for k in range(3)]
    check(rows[0] == rows[2] and rows[1] != rows[0],
          "the second row is not the one highlighted: %r" % rows)
    check(not s.windows("^Error"), "an error box")


if __name__ == "__main__":
    sys.exit(vd.main(run, "file_given", __doc__))
