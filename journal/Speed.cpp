// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/Speed.h"

#include "journal/JournalRecorder.h"

namespace Speed {
// Works out speeds per minute from milliseconds, 60000 to the minute; the speed in words is the
// speed in characters divided by a word's length. 20 symbols every 500 ms are 2400 characters, or
// 400 words of 6.
double charsPerMinute(int symbols, int intervalMs)
{
    if (intervalMs <= 0)
        return 0;
    return static_cast<double>(symbols) * 60000.0 / intervalMs;
}

double wordsPerMinute(int symbols, int intervalMs, double wordLength)
{
    if (wordLength <= 0)
        return 0;
    return charsPerMinute(symbols, intervalMs) / wordLength;
}

std::optional<double> meanWordLength(QStringView text)
{
    const qint64 words = JournalRecorder::wordsIn(text);
    if (words == 0)
        return std::nullopt;
    // Blanks are among the characters: "ab cd" gives 5 / 2 = 2.5.
    return static_cast<double>(JournalRecorder::charsIn(text)) / static_cast<double>(words);
}
} // namespace Speed

double Speed::wordsPerMinute(int intervalMs)
{
    return intervalMs > 0 ? 60000.0 / intervalMs : 0;
}
