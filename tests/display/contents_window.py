#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The contents of a text on a real X server with a window manager, by keys alone: F2 opens the
window of the contents, the arrows choose the third chapter, Enter closes it, and the next start
reads the chapter's first words, as the same words read from the start of a file of their own.

usage: contents_window.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

# Each chunk of 45 symbols (a new user's amount) of a chapter shows its heading alone, its blanks
# shown as one space: the heading's line ends in blanks and two line breaks, and the chapter goes
# on with the heading's word and blanks on one long line, which is no heading itself.
UNITS = 80  # 8 s at a new user's 100 ms


def chapter(heading):
    unit = heading + " " * (45 - len(heading))
    return heading + " " * (43 - len(heading)) + "\n\n" + unit * UNITS + "\n\n"


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def first_words(s, command):
    """Starts reading, grabs the field once it stands still and stops again."""
    s.click_until(vd.START_READING, "reading to start", lambda: s.grab(vd.COMMAND_BOX) != command)
    shown = s.settled(vd.READING_FIELD)
    s.click_until(vd.START_READING, "the command to read Start again",
                  lambda: s.grab(vd.COMMAND_BOX) == command)
    return shown


def run(s):
    with open(os.path.join(s.home, "a book.txt"), "w", encoding="ascii") as f:
        f.write("".join(chapter(h) for h in ("CHAPTER I", "CHAPTER II", "CHAPTER III")))
    with open(os.path.join(s.home, "b third.txt"), "w", encoding="ascii") as f:
        f.write(chapter("CHAPTER III"))
    s.start_program()
    s.log_in("Anna")
    s.open_first_file()
    s.settled(vd.FILE_LIST)
    command = s.grab(vd.COMMAND_BOX)

    s.key("F2")
    window = vd.wait_for("the contents window",
                         lambda: (s.windows("^Contents$") or [None])[0], 10)
    s.run("xdotool", "windowactivate", "--sync", window, check=False)
    s.screenshot(os.path.abspath("contents_window.png"))
    s.key("Down")
    s.key("Down")
    s.key("Return")
    vd.wait_for("Enter to close the contents window", lambda: not s.windows("^Contents$"), 5)
    chosen = vd.text_picture(first_words(s, command), vd.READING_FIELD)

    # The same words from the start of a file of their own, and the first chapter's for a
    # reading that did not move.
    s.open_panel("file")
    s.settled(vd.FILE_LIST)
    s.click((vd.FIRST_FILE[0], vd.FIRST_FILE[1] + vd.FILE_ROW))
    vd.wait_for("the caption to name the other file", lambda: "b third" in s.title(), 10)
    s.settled(vd.FILE_LIST)
    third = vd.text_picture(first_words(s, command), vd.READING_FIELD)
    check(third, "nothing read from the file of the third chapter")
    check(vd.same_text(chosen, third), "the chapter chosen is not what the reading began with")
    check(not s.windows("^Error"), "an error box")
    check(s.app.poll() is None, "the program ended")


if __name__ == "__main__":
    sys.exit(vd.main(run, "contents_window", __doc__))
