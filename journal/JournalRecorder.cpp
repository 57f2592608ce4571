// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalRecorder.h"

#include <algorithm>

// Turns the chunks of a run into journal entries, with at most one entry open at a time in m_open.
// Each chunk adds its counts to that entry, after closing it and opening another when the setting
// differs; the stop closes what is open. An entry gets its reading time on closing: the tenths
// counted since m_startTenths, or the time its setting needs for what was shown, whichever is
// longer.
void JournalRecorder::start(const QString& user, const QDateTime& now, qint64 tenths,
                            const Setting& setting)
{
    if (m_open)
        return;
    JournalEntry e;
    e.user = user;
    // Stored to the second; the milliseconds would not survive a round trip.
    e.startedAt = now.addMSecs(-now.time().msec());
    e.symbols = setting.symbols;
    e.intervalMs = setting.intervalMs;
    e.mode = setting.mode;
    e.textName = setting.textName;
    m_open = e;
    m_startTenths = tenths;
}

std::optional<JournalEntry> JournalRecorder::chunk(const QDateTime& now, qint64 tenths,
                                                   const Setting& setting, qint64 chars,
                                                   qint64 words)
{
    if (!m_open)
        return std::nullopt;
    std::optional<JournalEntry> closed;
    if (splitsOn(setting)) {
        // The user and the moment of the change are copied first: close() empties m_open and
        // m_changed, and start() does nothing while an entry is open.
        const QString user = m_open->user;
        const Change from = m_changed.value_or(Change{now, tenths});
        closed = close(from.tenths);
        start(user, from.at, from.tenths, setting);
    }
    m_changed.reset();
    m_open->chars += chars;
    m_open->words += words;
    return closed;
}

void JournalRecorder::settingChanged(const QDateTime& now, qint64 tenths)
{
    // A later change before the next chunk replaces this one: after changes at tenths 100 and 120,
    // a chunk that splits ends the old entry at 120 and starts the new one there.
    if (m_open)
        m_changed = Change{now, tenths};
}

std::optional<JournalEntry> JournalRecorder::stop(qint64 tenths)
{
    return close(tenths);
}

qint64 JournalRecorder::pacedTenths(qint64 chars, int symbols, int intervalMs)
{
    if (chars <= 0 || symbols <= 0 || intervalMs <= 0)
        return 0;
    // A tenth is 100 ms, and adding the divisor less one rounds up: 50 characters at 20 every 250
    // ms give 12500 / 2000, so 7 tenths.
    const qint64 perTenth = static_cast<qint64>(symbols) * 100;
    return (chars * intervalMs + perTenth - 1) / perTenth;
}

std::optional<JournalEntry> JournalRecorder::close(qint64 tenths)
{
    if (!m_open)
        return std::nullopt;
    JournalEntry e = *m_open;
    m_open.reset();
    m_changed.reset();
    // Words stand T each on the mean, whatever their length.
    const qint64 paced = e.mode == JournalEntry::Mode::Words
                             ? pacedTenths(e.words, 1, e.intervalMs)
                             : pacedTenths(e.chars, e.symbols, e.intervalMs);
    e.tenths = std::max({qint64(0), tenths - m_startTenths, paced});
    if (e.tenths == 0 && e.chars == 0)
        return std::nullopt;
    return e;
}

qint64 JournalRecorder::wordsIn(QStringView text, bool continuesWord)
{
    qint64 words = 0;
    // Starting inside a word leaves its rest uncounted: "ab cd" holds 2 words, or 1 when it
    // continues a word.
    bool inWord = continuesWord;
    for (const QChar c : text) {
        const bool blank = c.isSpace();
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

qint64 JournalRecorder::charsIn(QStringView text, bool blankAdded)
{
    // Starting at -1 cancels the added blank; a surrogate pair counts by its high half.
    qint64 n = blankAdded && text.endsWith(u' ') ? -1 : 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

JournalRecorder::Counts JournalRecorder::countsOf(QStringView shown, bool continuesWord,
                                                  bool blankAdded, bool shownBefore)
{
    if (shownBefore)
        return {};
    return {charsIn(shown, blankAdded), wordsIn(shown, continuesWord)};
}
