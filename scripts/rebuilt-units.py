#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the units that rebuild when a header changes, from the compiler's dependency files of a
build: every source of the tree compiled once or more (generated sources, Qt's moc and resource
files, left out), and those whose dependencies name the header, of the program and of the tests,
benchmarks and fuzz targets.

usage: rebuilt-units.py BUILD_DIR HEADER...   (HEADER relative to the tree: core/AppState.h)
"""
import os
import sys

build, headers = sys.argv[1], sys.argv[2:]
# The tree the build was made of, which may be another checkout than this script's.
with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
    root = next(line.split("=", 1)[1].strip() for line in cache
                if line.startswith("CMAKE_HOME_DIRECTORY:"))
units = {}  # source path relative to the tree -> the files it depends on
for folder, _, files in os.walk(build):
    for name in files:
        if not name.endswith(".o.d"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            words = f.read().replace("\\\n", " ").split()
        deps = [os.path.normpath(w) for w in words[1:]]
        if not deps:
            continue
        source = os.path.relpath(deps[0], root)
        if source.startswith("..") or "_autogen" in source or source.startswith("build"):
            continue
        units.setdefault(source, set()).update(os.path.relpath(d, root) for d in deps)


def side(source):
    return "tests" if source.split("/")[0] in ("tests", "bench") else "program"


print(f"{len(units)} units ({sum(side(u) == 'program' for u in units)} of the program)")
for header in headers:
    hit = [u for u, deps in units.items() if header in deps]
    program = sum(side(u) == "program" for u in hit)
    print(f"{header}: {len(hit)} of {len(units)} ({program} of the program, "
          f"{len(hit) - program} tests and benchmarks)")
