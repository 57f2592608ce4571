// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

// The speed an amount of symbols and a time of demonstration mean.
namespace Speed {
// Characters a word, blank included, where the text's own is not known.
inline constexpr double standardWordLength = 6.0;

// N characters every T milliseconds: N x 60000 / T a minute.
double charsPerMinute(int symbols, int intervalMs);
double wordsPerMinute(int symbols, int intervalMs, double wordLength);
// One word at a time, T the mean time of a word: 60000 / T.
double wordsPerMinute(int intervalMs);
// Characters a word of the text, blanks counted with the words; nothing without a word.
std::optional<double> meanWordLength(QStringView text);
} // namespace Speed
