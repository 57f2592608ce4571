// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The time of demonstration a key press gives: about a twentieth of it, so that a step is felt
// at any speed, and at least a millisecond. A step slower and one faster undo each other.
namespace IntervalStep {
// A longer time: by a twentieth, rounded, at least 1 ms; never above `maximum`.
int slower(int ms, int maximum);
// A shorter time: the longest below `ms` from which a step slower comes back to at most `ms`;
// never below `minimum`.
int faster(int ms, int minimum);
} // namespace IntervalStep
