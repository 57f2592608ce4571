#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A file dragged from another program and dropped on the window, through the X server's drag
and drop as a file manager does it: the pointer pressed on the source, moved onto the reading
field and released there. The file is the text: the caption names it, and the source is told
it was copied, never moved.

usage: file_drop.py PATH_TO_VELORN PATH_TO_VELORN_DRAG_SOURCE
Exits 77 (skipped) when no display server can be started.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

TEXT = "The river was wide and slow at the bend below the mill. " * 40
DROP_AT = (400, 380)  # on the reading field, clear of the source's window


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def run(s):
    folder = os.path.join(s.home, "far away")
    os.makedirs(folder)
    dropped = os.path.join(folder, "dropped river.txt")
    with open(dropped, "w", encoding="ascii") as f:
        f.write(TEXT)
    s.start_program()
    s.log_in("Anna")
    check(s.title() == "Velorn", "caption after the login: %r" % s.title())

    source = subprocess.Popen([sys.argv[2], dropped], env=s.env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    s.processes.append(source)
    window = vd.wait_for("the drag source's window",
                         lambda: (s.windows("^Drag source$") or [None])[0])
    s.run("xdotool", "windowmove", "--sync", window, "700", "500", check=False)
    vd.wait_for("the drag source to stand still", lambda: s.geometry(window)[:2] == (700, 500), 5)
    x, y, w, h = s.geometry(window)
    s.run("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2))
    s.run("xdotool", "mousedown", "1")
    # Step by step, as a hand moves: the drag starts past a few pixels and follows the motion.
    start = (x + w // 2, y + h // 2)
    for k in range(1, 21):
        px = start[0] + (DROP_AT[0] - start[0]) * k // 20
        py = start[1] + (DROP_AT[1] - start[1]) * k // 20
        s.run("xdotool", "mousemove", str(px), str(py))
        time.sleep(0.05)
    time.sleep(0.3)  # the window's answer to the last position comes before the release
    s.screenshot(os.path.abspath("file_drop-dragging.png"))
    s.run("xdotool", "mouseup", "1")
    expected = "Velorn   >>>>   dropped river   >>>>   %d KB" % (len(TEXT) // 1024)
    vd.wait_for("the caption to name the dropped file", lambda: s.title() == expected, 10)
    s.settled(vd.FILE_LIST)
    s.screenshot(os.path.abspath("file_drop.png"))
    source.terminate()
    told = source.communicate(timeout=5)[0]
    check("dropped: copy" in told, "the source was told %r" % told)
    check(not s.windows("^Error"), "an error box")
    check(s.app.poll() is None, "the program ended")


if __name__ == "__main__":
    sys.exit(vd.main(run, "file_drop", __doc__, helpers=1))
