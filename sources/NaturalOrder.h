// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace NaturalOrder {
// Sorts names as a person reads them: by the rules of the user's language, case ignored,
// "Chapter 2" before "Chapter 10".
void sort(QStringList& names);
} // namespace NaturalOrder
