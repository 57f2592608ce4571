// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/IntervalStep.h"

#include <algorithm>

namespace {
int longer(int ms)
{
    return ms + std::max(1, (ms + 10) / 20);
}
} // namespace

namespace IntervalStep {
int slower(int ms, int maximum)
{
    return std::min(longer(ms), std::max(ms, maximum));
}

int faster(int ms, int minimum)
{
    if (ms <= minimum)
        return ms;
    // longer() grows by one or two at each millisecond, so the answer lies just below
    // ms × 20 / 21, a step or two from this first guess.
    int t = std::max(minimum, ms * 20 / 21 + 1);
    while (t > minimum && (t >= ms || longer(t) > ms))
        --t;
    return t;
}
} // namespace IntervalStep
