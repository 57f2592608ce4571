// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/TypedValue.h"

#include <QLocale>

#include <cmath>
#include <limits>

// The value is written on success alone, so the caller's number survives a refused entry.
bool TypedValue::parse(const QString& text, int minimum, int maximum, int* value)
{
    QLocale locale;
    // In an English locale "1,000" is refused instead of being read as 1000.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    const double rounded = std::nearbyint(number); // half to even
    // Compared as doubles before the cast, because converting one outside int's range is
    // undefined.
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return false;
    if (rounded < minimum || rounded > maximum)
        return false;
    *value = static_cast<int>(rounded);
    return true;
}
