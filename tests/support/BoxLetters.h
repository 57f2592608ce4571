// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "online/UpdateRules.h"

#include <QString>

// The update-check boxes written as letters: "S" at start, "E" at exit, then the weekdays by
// their digit, 1 = Monday ("E13" is at exit on Monday and Wednesday).
inline UpdateRules::Boxes boxes(const QString& ticked)
{
    UpdateRules::Boxes b{};
    for (QChar c : ticked) {
        if (c == 'S')
            b[UpdateRules::atStart] = true;
        else if (c == 'E')
            b[UpdateRules::atExit] = true;
        else
            b[UpdateRules::dayBox(c.digitValue())] = true;
    }
    return b;
}
