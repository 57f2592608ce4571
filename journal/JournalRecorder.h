// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <optional>

// When journal entries open and close. A run opens one at its start; a chunk shown under another
// amount of symbols or time of demonstration closes it and opens the next; the stop closes it.
// Reading time comes as a running count of tenths, so the recorder keeps no clock of its own.
// No entry reads faster than its amount and time allow: its time is at least what its
// characters take at N every T (one word at a time: its words at T each), so a chunk cut short
// by a step forward does not speed it up.
class JournalRecorder {
public:
    // What the run is read under.
    struct Setting {
        int symbols = 0;
        int intervalMs = 0;
        JournalEntry::Mode mode = JournalEntry::Mode::Fixed;
        QString textName;
    };

    // A run starts at `now` with the tenths counted so far. A start while a run is open keeps it.
    void start(const QString& user, const QDateTime& now, qint64 tenths, const Setting& setting);
    // A chunk of `chars` characters and `words` words was shown under `setting`. Returns the entry
    // a changed amount or time closed.
    std::optional<JournalEntry> chunk(const QDateTime& now, qint64 tenths, const Setting& setting,
                                      qint64 chars, qint64 words);
    // The amount or the time changed while the run goes. The chunk timer starts anew from here,
    // so the entry of the new setting begins now, when its first chunk shows.
    void settingChanged(const QDateTime& now, qint64 tenths);
    // The run stops: its entry, unless nothing was read or shown in it.
    std::optional<JournalEntry> stop(qint64 tenths);
    // Tenths that `chars` characters take at `symbols` every `intervalMs`, rounded up.
    static qint64 pacedTenths(qint64 chars, int symbols, int intervalMs);

    bool running() const { return m_open.has_value(); }
    // Whether a chunk shown with this setting closes the open entry and opens another.
    bool splitsOn(const Setting& setting) const
    {
        return m_open &&
               (setting.symbols != m_open->symbols || setting.intervalMs != m_open->intervalMs);
    }

    // Words that begin in a piece of text as shown: runs of characters between white space. A
    // word the piece before broke, going on at its start, was counted there.
    static qint64 wordsIn(QStringView text, bool continuesWord = false);
    // Characters as the amount of symbols counts them: a character outside the BMP counts once.
    // The blank added where a word was broken is not the text's.
    static qint64 charsIn(QStringView text, bool blankAdded = false);
    // What a chunk as shown adds to its entry. Each place of the text counts once, the first
    // time it shows: a chunk shown again (a step back, or forward over it again) adds nothing.
    struct Counts {
        qint64 chars = 0;
        qint64 words = 0;
    };
    static Counts countsOf(QStringView shown, bool continuesWord, bool blankAdded,
                           bool shownBefore);

private:
    std::optional<JournalEntry> close(qint64 tenths);

    struct Change {
        QDateTime at;
        qint64 tenths = 0;
    };

    std::optional<JournalEntry> m_open;
    qint64 m_startTenths = 0;
    std::optional<Change> m_changed; // the last change of the setting since the chunk before
};
