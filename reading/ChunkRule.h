// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reading/DisplayRule.h"

#include <QString>

// How a chunk as read is cut back to a word boundary. The chunk is shortened one character
// at a time until it ends with a blank; after min(20, N / 2) + 1 characters without one the
// word is broken and a blank added. The cut-off characters lead the next chunk.
// Characters are Unicode code points, so a letter outside the basic plane is never split.
// Line breaks and tabs are blanks too: books break their lines every few words.
struct TrimmedChunk {
    QString shown; // what the chunk contributes to the field
    QString carry; // the characters cut off, shown first next time
    int backoff = 0;
    bool blankAdded = false; // the word was broken: shown ends in a blank the text lacks
};

// The display rule of the chunk of N symbols: each chunk counts N, stands the time of
// demonstration, and is cut back to a word boundary unless the text ends in it.
class ChunkRule : public DisplayRule {
public:
    Piece next(TextSource& source, int n) override;
    bool atEnd(const TextSource& source) const override;
    QString handOver() override;
    void takeOver(const QString& readAhead) override;
    void restart() override;

    // raw: the chunk as read (up to n characters); n: the amount of symbols;
    // symbolsBar: the value of the amount-of-symbols scroll bar (equal to n in practice).
    static TrimmedChunk trim(const QString& raw, int n, int symbolsBar);

    // A space, a tab, or a line break: LF, CR, vertical tab, form feed, NEL, U+2028, U+2029.
    static bool isBlank(QChar c);
    // The one-line field shows each run of blanks as one space.
    static QString forField(const QString& text);

    // The last count code points of a text.
    static QString rightChars(const QString& text, qint64 count);

private:
    // Read before by another rule, given out before the source.
    QString m_leading;
};
