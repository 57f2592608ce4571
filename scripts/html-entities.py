#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes books/HtmlEntityTable.cpp, HTML's named character references, from the table Python
keeps (html.entities.html5): 2231 names, 2125 with their ';' and 106 of them also without it,
as old pages write them. Run it again when Python's table changes; clang-format, when found,
formats the file as the tree's check wants it.
"""
import html.entities
import os
import shutil
import subprocess

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
target = os.path.join(root, "books", "HtmlEntityTable.cpp")

table = html.entities.html5
names = sorted(n[:-1] for n in table if n.endswith(";"))
assert len(table) == 2231 and len(names) == 2125

lines = []
for name in names:
    text = table[name + ";"]
    assert 1 <= len(text) <= 2
    points = ", ".join("0x%X" % ord(c) for c in text)
    legacy = "true" if name in table else "false"
    lines.append('    {"%s", {%s}, %s},' % (name, points, legacy))

source = """// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Written by scripts/html-entities.py from Python's html.entities.html5; do not edit.

#include "books/HtmlEntities.h"\n\n#include <iterator>

const HtmlEntityName htmlEntityNames[] = {
%s
};

const std::size_t htmlEntityCount = std::size(htmlEntityNames);
""" % "\n".join(lines)

with open(target, "w", encoding="utf-8") as f:
    f.write(source)
formatter = shutil.which("clang-format")
if formatter:
    subprocess.run([formatter, "-i", target], check=True, cwd=root)
print("%s: %d names" % (target, len(names)))
