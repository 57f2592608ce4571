// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Face names as the font picker hands them over and as profiles keep them.
namespace FaceName {

// The text before its first NUL; empty when it holds none.
QString CutAtNull(const QString& text);
// The picker's name whole, up to a NUL should one come with it.
QString picked(const QString& name);

// The family a stored name stands for: itself when a family of that name is installed (Qt
// matches names regardless of case) or when none begins with it, else the first family, in the
// order given, that begins with it, so that a name cut short to fit its record finds its font.
QString resolve(const QString& stored, const QStringList& families);

} // namespace FaceName
