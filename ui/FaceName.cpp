// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FaceName.h"

#include <algorithm>

namespace FaceName {

QString CutAtNull(const QString& text)
{
    const qsizetype at = text.indexOf(QChar(0));
    return at < 0 ? QString() : text.left(at);
}

QString picked(const QString& name)
{
    return name.left(name.indexOf(QChar(0))); // the whole name when it holds no NUL
}

QString resolve(const QString& stored, const QStringList& families)
{
    if (stored.isEmpty() || families.contains(stored, Qt::CaseInsensitive))
        return stored;
    const auto it = std::find_if(families.begin(), families.end(),
                                 [&](const QString& family) { return family.startsWith(stored); });
    return it == families.end() ? stored : *it;
}

} // namespace FaceName
