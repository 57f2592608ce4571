#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the README's picture of the progress window from a run on a virtual X display: a user
registers, eight weeks of training, most days checked for understanding, are laid into the
journal, and the window is opened from the menu as a person does.

usage: progress_screenshot.py PATH_TO_VELORN [OUTPUT_FOLDER]   (the folder defaults to docs/)
"""

import datetime
import os
import random
import shutil
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

NAME = "Anna"
MENU_PROGRAM = (75, 27)  # the English menu bar
MENU_PROGRESS = (95, 94)
SCHEMA = ("CREATE TABLE IF NOT EXISTS journal(id INTEGER PRIMARY KEY, user TEXT NOT NULL, "
          "started_at TEXT NOT NULL, tenths INTEGER NOT NULL, chars INTEGER NOT NULL, "
          "words INTEGER NOT NULL, symbols INTEGER NOT NULL, interval_ms INTEGER NOT NULL, "
          "mode TEXT NOT NULL, text_name TEXT NOT NULL, questions INTEGER, \"right\" INTEGER)")


def lay_journal(path):
    """Eight weeks of ten-minute sessions, a few days missed, the speed growing; on most days the
    runs were checked, the share understood falling a little as the speed rises."""
    random.seed(20)
    checks = random.Random(7)  # apart, so that the speeds stay those of before
    today = datetime.date.today()
    db = sqlite3.connect(path)
    db.execute(SCHEMA)
    for back in range(59, -1, -1):
        if back > 5 and random.random() < 0.18:
            continue
        day = today - datetime.timedelta(days=back)
        progress = (59 - back) / 59
        start = datetime.datetime.combine(day, datetime.time(19, 30))
        checked = checks.random() < 0.75
        for run in range(random.randint(1, 3)):
            tenths = random.randint(1800, 4200)
            wpm = 210 + 170 * progress + random.uniform(-25, 25)
            words = int(wpm * tenths / 600)
            symbols = 30 + int(30 * progress)
            questions = right = None
            if checked:
                questions = checks.randint(3, 5)
                share = 0.92 - 0.25 * progress + checks.uniform(-0.12, 0.12)
                right = max(0, min(questions, round(questions * share)))
            db.execute("INSERT INTO journal(user, started_at, tenths, chars, words, symbols, "
                       "interval_ms, mode, text_name, questions, \"right\") "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       (NAME, start.strftime("%Y-%m-%dT%H:%M:%S"), tenths, words * 6, words,
                        symbols, 700, "fixed", "river.txt", questions, right))
            start += datetime.timedelta(minutes=12)
    db.commit()
    db.close()


def open_with_journal(s):
    """A registered user with eight weeks of journal, logged in: a short first reading makes the
    program write its database, schema and all, and the journal is laid into it."""
    with open(os.path.join(s.home, "river.txt"), "w", encoding="utf-8") as f:
        f.write("The river was wide and slow at the bend below the mill. " * 200)
    s.start_program()
    s.log_in(NAME)
    s.open_first_file()
    s.key("space")
    time.sleep(0.5)
    s.key("space")
    time.sleep(0.5)
    s.close_and_register()
    lay_journal(os.path.join(s.home, "data", "Velorn", "velorn.sqlite"))
    s.start_program()
    s.log_in(NAME)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.abspath(sys.argv[2] if len(sys.argv) == 3 else
                             os.path.join(here, "..", "..", "docs"))
    home = tempfile.mkdtemp(prefix="home-")
    try:
        with vd.Session(program, home) as s:
            open_with_journal(s)
            s.click(MENU_PROGRAM)
            time.sleep(0.5)
            s.click(MENU_PROGRESS)
            window = vd.wait_for("the progress window",
                                 lambda: (s.windows("^Progress$") or [None])[0])
            s.run("xdotool", "mousemove", "1010", "760")
            s.settled(s.geometry(window), timeout=20)
            path = os.path.join(folder, "screenshot-progress.png")
            s.run("import", "-window", window, path)
            print(path)
    except vd.Skip as e:
        print("SKIPPED: " + str(e))
        return vd.SKIP
    except vd.Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
