#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes odt-nested-lists.odt with pandoc (made with pandoc 2.17.1.1): 400 lists nested eight
# deep, a paragraph after each. pandoc writes a list style for every list, so its content.xml
# holds some 17 MB of near-identical styles before its text, packed 88 times over the whole.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/nested.md" <<'PY'
import sys
lines = ['# Nested lists', '']
for k in range(400):
    for d in range(8):
        lines.append('    ' * d + f'- item {k}.{d} with some words in it')
    lines += ['', f'Paragraph {k} between the lists.', '']
open(sys.argv[1], 'w').write('\n'.join(lines) + '\n')
PY
pandoc "$work/nested.md" -o odt-nested-lists.odt
