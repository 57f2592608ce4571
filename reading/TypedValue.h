// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A value typed for the amount of symbols or the time of demonstration.
namespace TypedValue {
// As the scroll bar would take it: a number in the user's locale, rounded half to even, inside
// the bar's range and 16 bits. False for anything else.
bool parse(const QString& text, int minimum, int maximum, int* value);
} // namespace TypedValue
