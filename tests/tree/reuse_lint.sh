#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the tree says its licence and copyright (the REUSE rules).
set -euo pipefail
command -v reuse >/dev/null || { echo "reuse is not installed"; exit 77; }
git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git tree"; exit 77; }
reuse --root "$1" lint
