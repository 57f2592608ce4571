#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A book that takes long to open, on a real X server with a window manager: the window goes on
painting, the opening's progress dialog comes, and Escape in it gives the reading up at once,
leaving the text open before as it was.

usage: book_opening.py PATH_TO_VELORN
Exits 77 (skipped) when no display server can be started.
"""

import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import velorn_display as vd  # noqa: E402

PARTS = 60000  # an EPUB of many tiny parts: seconds to read


def check(condition, message):
    if not condition:
        raise vd.Failure(message)


def write_epub(path):
    with zipfile.ZipFile(path, "w") as z:
        z.writestr("mimetype", "application/epub+zip", compress_type=zipfile.ZIP_STORED)
        z.writestr("META-INF/container.xml",
                   '<?xml version="1.0"?><container version="1.0" xmlns="urn:oasis:names:tc:'
                   'opendocument:xmlns:container"><rootfiles><rootfile full-path="OEBPS/'
                   'content.opf" media-type="application/oebps-package+xml"/></rootfiles>'
                   '</container>')
        items = "".join('<item id="c%d" href="c%d.xhtml" media-type="application/xhtml+xml"/>'
                        % (k, k) for k in range(PARTS))
        spine = "".join('<itemref idref="c%d"/>' % k for k in range(PARTS))
        z.writestr("OEBPS/content.opf",
                   '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" '
                   'version="3.0"><metadata/><manifest>%s</manifest><spine>%s</spine></package>'
                   % (items, spine))
        for k in range(PARTS):
            z.writestr("OEBPS/c%d.xhtml" % k,
                       '<html xmlns="http://www.w3.org/1999/xhtml"><body><p>part %d</p></body>'
                       '</html>' % k, compress_type=zipfile.ZIP_DEFLATED)


def run(s):
    with open(os.path.join(s.home, "a river.txt"), "w", encoding="utf-8") as f:
        f.write("The river was wide and slow at the bend below the mill. " * 200)
    write_epub(os.path.join(s.home, "b many parts.epub"))
    s.start_program()
    s.log_in("Anna")
    caption = s.open_first_file()
    s.settled(vd.FILE_LIST)
    s.key("Down")  # the next file in the list is opened as the highlight moves
    dialog = vd.wait_for("the opening's progress dialog",
                         lambda: (s.windows("^Opening the text$") or [None])[0], 10)
    s.run("xdotool", "windowactivate", "--sync", dialog, check=False)
    given = time.monotonic()
    s.key("Escape")
    vd.wait_for("Escape to give the book up", lambda: not s.windows("^Opening the text$"), 3)
    check(time.monotonic() - given < 2, "the book was not given up at once")
    vd.wait_for("the caption of the text open before", lambda: s.title() == caption, 5)
    check(not s.windows("^Error"), "a box after the book was given up")
    check(s.app.poll() is None, "the program ended")


if __name__ == "__main__":
    sys.exit(vd.main(run, "book_opening", __doc__))
