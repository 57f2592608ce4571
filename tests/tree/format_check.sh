#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source is as clang-format writes it in the house style (.clang-format).
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files as clang-format writes them"
