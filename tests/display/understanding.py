#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The check of understanding on a real X server with a window manager: the Tunings menu's third
item turns it on, a run is read and stopped, the window "Understanding" comes over the main
window, its questions are answered by keys and Enter takes the time it suggests; the run's row
in the database, once the user registers, holds the questions and the answers right.

usage: understanding.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

LICENCE = "/usr/share/common-licenses/GPL-3"
TUNINGS = (32, 27)  # the first title of the menu bar, under the window manager's caption


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def run(s):
    given = os.path.join(s.home, "licence.txt")
    with open(LICENCE, encoding="utf-8") as f, open(given, "w", encoding="utf-8") as out:
        out.write(f.read())
    s.start_program(given)
    s.log_in("Anna")
    vd.wait_for("the caption to name the file", lambda: "licence" in s.title(), 10)
    s.click(TUNINGS)
    time.sleep(0.5)
    s.key("Down")
    s.key("Down")
    s.key("Down")
    s.key("Return")
    time.sleep(0.5)
    s.click(vd.START_READING)
    time.sleep(8)  # some hundreds of words
    s.click(vd.START_READING)
    window = vd.wait_for("the check's window", lambda: (s.windows("^Understanding$") or [None])[0])
    s.screenshot(os.path.abspath("understanding_question.png"))
    s.run("xdotool", "windowactivate", "--sync", window, check=False)
    for _ in range(5):  # at most five questions; a key past the last counts nothing
        s.key("1")
        time.sleep(1.3)
    s.screenshot(os.path.abspath("understanding_end.png"))
    s.key("Return")
    vd.wait_for("the check's window to close", lambda: not s.windows("^Understanding$"))
    check(not s.windows("^Error"), "an error box")
    s.close_and_register()
    db = sqlite3.connect(os.path.join(s.home, "data", "Velorn", "velorn.sqlite"))
    rows = db.execute('SELECT questions, "right" FROM journal WHERE questions IS NOT NULL').fetchall()
    asked = db.execute("SELECT count(*) FROM asked_sentences").fetchone()[0]
    db.close()
    check(len(rows) == 1, "checked runs in the journal: %r" % rows)
    questions, right = rows[0]
    check(3 <= questions <= 5 and 0 <= right <= questions, "the check kept: %r" % (rows[0],))
    check(asked == questions, "%d sentences kept for %d questions" % (asked, questions))


if __name__ == "__main__":
    sys.exit(vd.main(run, "understanding", __doc__))
