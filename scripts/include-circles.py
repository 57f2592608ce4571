#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the include circles of the program's own sources, largest first, and the includes that
run up to the top floor (app/: the window, the composition, the startup) from below it.

A unit is a header and its source together (app/Form1.h with app/Form1.cpp): a circle is a set
of units that reach each other through their includes. Tests, benchmarks and fuzz targets are
left out, since nothing includes them.
"""
import os
import re
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
skip = {"tests", "bench", "build", ".git"}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

units = {}
upward = []
for folder, dirs, files in os.walk(root):
    dirs[:] = [d for d in dirs if d not in skip and not d.startswith("build")]
    for name in files:
        if name.endswith((".h", ".cpp")):
            path = os.path.relpath(os.path.join(folder, name), root)
            unit = os.path.splitext(path)[0]
            with open(os.path.join(root, path), encoding="utf-8") as f:
                found = include.findall(f.read())
            units.setdefault(unit, set()).update(os.path.splitext(i)[0] for i in found)
            if not path.startswith("app/"):
                upward += [f"{path} -> {i}" for i in found if i.startswith("app/")]
for unit in units:
    units[unit] &= units.keys()
    units[unit].discard(unit)

# Tarjan's strongly connected components (recursive: the include graph is shallow).
index, low, on, stack, circles, counter = {}, {}, set(), [], [], [0]
sys.setrecursionlimit(10000)


def visit(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on.add(v)
    for w in units[v]:
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        circle = []
        while True:
            w = stack.pop()
            on.discard(w)
            circle.append(w)
            if w == v:
                break
        if len(circle) > 1:
            circles.append(sorted(circle))


for u in sorted(units):
    if u not in index:
        visit(u)
circles.sort(key=len, reverse=True)
print(f"{len(units)} units, {len(circles)} circles")
for c in circles:
    print(f"{len(c)}: {' '.join(c)}")
print(f"{len(upward)} includes up to app/ from below it")
for u in upward:
    print(f"  {u}")
