#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A day's bar of the progress window tells its figures when the pointer rests on it, on a real X
server with a window manager: a tooltip comes beside the pointer, stays while it rests and goes
when it moves away.

usage: progress_hover.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import progress_screenshot as ps  # noqa: E402
import velorn_display as vd  # noqa: E402


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def bar_under(s, window):
    """A point inside the leftmost bar of the minutes chart, in screen pixels: its tooltip has
    room on the right."""
    x0, y0, w, h = s.geometry(window)
    box = (x0, y0 + h // 2, w, h // 2)
    pixels = s.grab(box)
    best = None
    for y in range(0, box[3], 2):
        for x in range(0, box[2], 2):
            i = (y * box[2] + x) * 3
            r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
            if g > 100 and r < 100 and b < 100 and (best is None or x < best[0]):
                best = (x, y)
    check(best is not None, "no bar in the minutes chart")
    return box[0] + best[0] + 2, box[1] + best[1] + 2


def run(s):
    ps.open_with_journal(s)
    s.click(ps.MENU_PROGRAM)
    time.sleep(0.5)
    s.click(ps.MENU_PROGRESS)
    window = vd.wait_for("the progress window", lambda: (s.windows("^Progress$") or [None])[0])
    s.run("xdotool", "mousemove", "0", "767")
    s.settled(s.geometry(window), timeout=20)
    x, y = bar_under(s, window)
    beside = (x + 4, y + 4, 220, 90)
    before = s.grab(beside)
    # As a hand moves: into the chart, then onto the bar, a few pixels at a time.
    for step in range(10, -1, -1):
        s.run("xdotool", "mousemove", str(x - 3 * step), str(y - 4 * step))
        time.sleep(0.03)
    vd.wait_for("the bar's tooltip", lambda: s.grab(beside) != before, 5)
    # It stays while the pointer rests there, past the moment the chart is asked for a tooltip of
    # its own.
    time.sleep(2)
    check(s.grab(beside) != before, "the tooltip went while the pointer rested on the bar")
    s.run("xdotool", "mousemove", "0", "767")
    vd.wait_for("the tooltip to go", lambda: s.grab(beside) == before, 5)
    check(s.app.poll() is None, "the program ended")


if __name__ == "__main__":
    sys.exit(vd.main(run, "progress_hover", __doc__))
