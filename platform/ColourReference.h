// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

// A chosen colour as the program keeps and stores it: a 32-bit reference 0x00BBGGRR. The one
// conversion between such references and QColor, for the colour picker and the controls.
namespace ColourReference {

constexpr qint32 rgb(int r, int g, int b)
{
    return qint32(quint32(r & 0xFF) | quint32(g & 0xFF) << 8 | quint32(b & 0xFF) << 16);
}

// The colour of the reference's low three bytes.
inline QColor toColor(qint32 ref)
{
    const auto bits = quint32(ref);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

inline qint32 fromColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace ColourReference
