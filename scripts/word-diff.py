#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How far a book's text agrees with a reference extractor's: the words (or, with `chars`, the
characters other than blanks, for a text without spaces) both have in the same order, as a
share of each, and the differences seen most often."""

import collections
import difflib
import sys


def tokens(text, chars):
    return [c for c in text if not c.isspace()] if chars else text.split()


def main():
    if len(sys.argv) < 3:
        sys.exit('usage: word-diff.py OURS REFERENCE [chars] [how-many-differences]')
    # newline='' keeps a carriage return inside a line as the blank it is.
    ours, ref = (open(p, encoding='utf-8', errors='replace', newline='').read()
                 for p in sys.argv[1:3])
    chars = len(sys.argv) > 3 and sys.argv[3] == 'chars'
    shown = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    a, b = tokens(ours, chars), tokens(ref, chars)
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    same = sum(block.size for block in matcher.get_matching_blocks())
    print(f'ours {len(a)}, reference {len(b)}, same {same}: '
          f'{100 * same / max(1, len(b)):.2f}% of the reference, {100 * same / max(1, len(a)):.2f}% of ours')
    differences = collections.Counter()
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag != 'equal':
            differences[(tag, ' '.join(a[i1:i2])[:80], ' '.join(b[j1:j2])[:80])] += 1
    for (tag, x, y), n in differences.most_common(shown):
        print(f'  {n}x {tag}: ours [{x}] reference [{y}]')


if __name__ == '__main__':
    main()
