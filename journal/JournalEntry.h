// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One reading run of a user: from a start to the stop, under one amount of symbols and one time
// of demonstration.
struct JournalEntry {
    // Chunks in the field's fixed place or jumping; or one word at a time (in either place).
    enum class Mode { Fixed, Accidental, Words };

    QString user;
    QDateTime startedAt; // local time, to the second
    qint64 tenths = 0;   // reading time as the statistics count it
    qint64 chars = 0;    // characters shown
    qint64 words = 0;    // words shown
    int symbols = 0;     // the amount of symbols in effect; words a piece for Words
    int intervalMs = 0;  // the time of demonstration in effect
    Mode mode = Mode::Fixed;
    QString textName;
    // The check of understanding after the run: questions asked and answered right; none where
    // no check was made or it was left.
    std::optional<int> questions;
    std::optional<int> right;

    bool operator==(const JournalEntry&) const = default;

    // Words (characters) per minute of reading time; nothing for a run without reading time.
    std::optional<double> wordsPerMinute() const;
    std::optional<double> charsPerMinute() const;
    // The share answered right, and the words a minute as far as they were understood.
    std::optional<double> understood() const;
    std::optional<double> effectiveWordsPerMinute() const;

    // How the mode and the start are written down: 'fixed', 'accidental' or 'words', ISO local
    // time.
    static QString modeName(Mode mode);
    static std::optional<Mode> modeFromName(const QString& name);
    static QString isoTime(const QDateTime& t);
    static QDateTime fromIsoTime(const QString& text); // invalid when it is not one

    // The clipboard's runs are stored under one name whatever the language; a file's name never
    // holds a slash. Names kept before, in either language, are the clipboard too.
    static QString clipboardName() { return QStringLiteral("/clipboard"); }
    static bool isClipboard(const QString& textName);
    // The name as stored now: an old clipboard name becomes clipboardName().
    static QString storedName(const QString& textName);
};

using JournalEntries = QList<JournalEntry>;
