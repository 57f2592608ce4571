#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the README's screenshots from a run on a virtual X display, as desktop_run.py drives it:
the login, reading in fixed mode, reading in accidental mode, and the panels open.

usage: screenshots.py PATH_TO_VELORN [OUTPUT_FOLDER]   (the folder defaults to docs/)
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = (
    "The river was wide and slow at the bend below the mill, and in the evening the light lay "
    "on it like a sheet of copper. Children came down from the village to throw stones and to "
    "watch the boats go by with their loads of timber and grain. Old Martin, who had worked the "
    "mill for forty years, sat on the bench by the door and told anyone who would listen that "
    "the water had been higher in his youth, the fish larger and the winters colder. ") * 20


def shoot(s, folder, name):
    path = os.path.join(folder, name)
    s.screenshot(path)
    print(path)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.abspath(sys.argv[2] if len(sys.argv) == 3 else
                             os.path.join(here, "..", "..", "docs"))
    try:
        # The folder list shows the home folder's path: a short one reads better.
        home = tempfile.mkdtemp(prefix="home-")
        with vd.Session(program, home) as s:
            with open(os.path.join(s.home, "river.txt"), "w", encoding="utf-8") as f:
                f.write(TEXT)
            s.start_program()
            s.click(vd.LANGUAGE_ENGLISH)
            vd.wait_for("the name field", lambda: s.ink(vd.NAME_FIELD, 200, 14))
            s.click(vd.NAME_FIELD)
            s.type_text("Anna")
            s.run("xdotool", "mousemove", "900", "700")
            s.settled((0, 0) + vd.SCREEN)
            shoot(s, folder, "screenshot-login.png")
            s.key("Return")
            vd.wait_for("the panels", lambda: s.ink(vd.PANEL_CAPTIONS["file"], 40, 10))

            s.open_first_file()
            s.click(vd.START_READING)
            vd.wait_for("a chunk in the field", lambda: s.ink(vd.FIELD_CENTRE, 200, 6))
            s.settled(vd.LEFT_PANELS)
            s.run("xdotool", "mousemove", "900", "700")
            time.sleep(0.3)
            shoot(s, folder, "screenshot-fixed.png")
            s.click(vd.START_READING)
            s.settled(vd.LEFT_PANELS)

            s.click(vd.FIXED_POSITION)
            s.settled(vd.LEFT_PANELS)
            s.click(vd.START_READING)
            s.run("xdotool", "mousemove", "1000", "760")
            time.sleep(1.5)
            shoot(s, folder, "screenshot-accidental.png")
            s.click(vd.START_READING)
            s.settled((0, 0) + vd.SCREEN, timeout=20)
            s.click(vd.FIXED_POSITION)

            screen = (0, 0) + vd.SCREEN
            # From the bottom up, since an open panel moves the captions below it. On the right
            # only the parameters: its captions would move under the pointer too.
            for panel in ("parameters", "folder", "drive"):
                x, y = vd.PANEL_CAPTIONS[panel]
                below = (x - 40, y + 18, 100, 14)
                s.settled(vd.LEFT_PANELS, timeout=20)
                before = s.grab(below)
                s.open_panel(panel)
                s.run("xdotool", "mousemove", "900", "700")
                vd.wait_for("the panel " + panel + " to open", lambda: s.grab(below) != before)
            s.settled(vd.LEFT_PANELS, timeout=20)
            s.run("xdotool", "mousemove", "900", "700")
            s.settled((0, 0) + vd.SCREEN)
            shoot(s, folder, "screenshot-panels.png")
    except vd.Skip as e:
        shutil.rmtree(home, ignore_errors=True)
        print("SKIPPED: " + str(e))
        return vd.SKIP
    except vd.Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
