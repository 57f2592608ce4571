#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One word at a time on a real X server with a window manager: the Tunings menu's second item
turns it on, the field then shows a word at a time with its focal letter in red on one column
of the field, and a stop shows the sentence around the word under the field.

usage: word_mode.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = ("Rivers carry the mountains down to the sea, grain by grain, over years beyond counting. "
        "Nobody watches them work, and still the valleys deepen. ") * 400
TUNINGS = (32, 27)  # the first title of the menu bar, under the window manager's caption
UNDER_FIELD = (262, 402, 500, 40)  # where the sentence stands while the words stop


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def red_columns(pixels, box):
    """The columns of the box holding a red pixel, as the focal letter is drawn."""
    width = box[2]
    columns = set()
    for i in range(0, len(pixels), 3):
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        if r > 180 and g < 90 and b < 90:
            columns.add((i // 3) % width)
    return columns


def run(s):
    given = os.path.join(s.home, "rivers.txt")
    with open(given, "w", encoding="ascii") as f:
        f.write(TEXT)
    s.start_program(given)
    s.log_in("Anna")
    vd.wait_for("the caption to name the file", lambda: "rivers" in s.title(), 10)
    # The second item of Tunings, by the keyboard once the menu is open.
    s.click(TUNINGS)
    time.sleep(0.5)
    s.key("Down")
    s.key("Down")
    s.key("Return")
    time.sleep(0.5)
    s.click(vd.START_READING)
    box = vd.READING_FIELD
    seen = {}
    deadline = time.monotonic() + 15
    while len(seen) < 4 and time.monotonic() < deadline:
        pixels = s.grab(box)
        red = red_columns(pixels, box)
        if red:
            seen.setdefault(pixels, red)
        time.sleep(0.05)
    s.screenshot(os.path.abspath("word_mode_reading.png"))
    check(len(seen) >= 4, "fewer than four words with a red letter: %d" % len(seen))
    # Every focal letter stands over the same point of the field, whatever its word.
    centres = [(min(c) + max(c)) / 2 for c in seen.values()]
    check(max(centres) - min(centres) <= 4, "the focal letters wander: %r" % centres)
    s.screenshot(os.path.abspath("word_mode.png"))
    s.key("space")
    under = vd.wait_for("the sentence under the field",
                        lambda: red_columns(s.grab(UNDER_FIELD), UNDER_FIELD), 5)
    check(under, "no word marked in the sentence")
    s.screenshot(os.path.abspath("word_mode_paused.png"))
    check(not s.windows("^Error"), "an error box")


if __name__ == "__main__":
    sys.exit(vd.main(run, "word_mode", __doc__))
