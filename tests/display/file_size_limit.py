#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under a file-size limit, as `prlimit --fsize` sets one: a new user logs in,
closes the window and answers Yes to the registration, whose profile does not fit under the
limit. The write fails as a write and the program ends as usual; the kernel's SIGXFSZ does not
end it in the middle of the save.

usage: file_size_limit.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import resource
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

NAME = "Anna"
LIMIT = 200  # bytes; a profile takes 1320


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def limited():
    _, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, hard))


def start_limited(s):
    # Popen puts SIGXFSZ back to its default before the program starts, as a shell does.
    s.app = subprocess.Popen([s.program], env=s.env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, preexec_fn=limited)
    s.processes.append(s.app)
    s.window = vd.wait_for("the main window", s.find_main_window)
    vd.wait_for("the language choice to show", lambda: s.ink(vd.LANGUAGE_ENGLISH, 40, 12))


def run(s):
    start_limited(s)
    s.log_in(NAME)
    status = s.close_and_register()
    output = s.app.stdout.read().decode(errors="replace")
    check(status != -signal.SIGXFSZ, "the file-size signal ended the program:\n" + output)
    check(status == 0, "the program ended with %d:\n%s" % (status, output))
    folder = os.path.join(s.home, "data", "Velorn")
    left = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    check(left == [], "the data folder holds %r, a save that did not fit" % left)


if __name__ == "__main__":
    sys.exit(vd.main(run, "file_size_limit", __doc__))
