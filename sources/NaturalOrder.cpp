// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/NaturalOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

void NaturalOrder::sort(QStringList& names)
{
    // The C locale compares code units only, numbers and case included; a person expects
    // better of a list even on a system left without a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A key per name, made once, compares far faster than the collator on each pair, which a
    // folder of a hundred thousand names would keep busy for seconds.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(collator.sortKey(names.at(i)), i);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& k : keys)
        sorted << names.at(k.second);
    names = std::move(sorted);
}
