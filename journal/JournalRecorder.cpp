// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalRecorder.h"

// Turns a reading run into journal entries by holding at most one open entry and the tenths count
// at which it began. A start opens the entry, each chunk adds its characters and words to it, and
// a stop ends it. A chunk under another symbol count or interval first closes the open entry, then
// is counted in a new one. With no entry open, chunk and stop do nothing.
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
        // Copied first, since close() empties m_open. Both calls take the same tenths, so no
        // reading time falls between the two entries.
        const QString user = m_open->user;
        closed = close(tenths);
        start(user, now, tenths, setting);
    }
    m_open->chars += chars;
    m_open->words += words;
    return closed;
}

std::optional<JournalEntry> JournalRecorder::stop(qint64 tenths)
{
    return close(tenths);
}

std::optional<JournalEntry> JournalRecorder::close(qint64 tenths)
{
    if (!m_open)
        return std::nullopt;
    JournalEntry e = *m_open;
    m_open.reset();
    e.tenths = std::max<qint64>(0, tenths - m_startTenths);
    // An empty entry is dropped, so even a split can return nothing.
    if (e.tenths == 0 && e.chars == 0)
        return std::nullopt;
    return e;
}

qint64 JournalRecorder::wordsIn(QStringView text, bool continuesWord)
{
    qint64 words = 0;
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
    // Starting at -1 cancels the added blank: "ab " gives -1 + 3 = 2.
    qint64 n = blankAdded && text.endsWith(u' ') ? -1 : 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}
