// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class TextSource;

// One way of showing the text, as the session runs it: what the next piece is, how much of the
// text it counts and how long it stands. The session keeps what every way shares: the carry
// shown first, the pieces shown lately (a step back shows the one before, whatever the rule),
// the share read, the words broken and the pieces shown again.
class DisplayRule {
public:
    struct Piece {
        QString own;             // the text's characters shown after the carry of the one before
        QString carry;           // read now, shown first by the next piece
        bool blankAdded = false; // own ends in a blank the text lacks
        qint64 counted = 0;      // what the share read grows by, in characters of the text
        double weight = 1;       // how many times the time of demonstration it stands
        bool endsSentence = false;
    };

    DisplayRule() = default;
    DisplayRule(const DisplayRule&) = delete;
    DisplayRule& operator=(const DisplayRule&) = delete;
    virtual ~DisplayRule() = default;

    // Reads the next piece, for the amount of symbols n; past the source's end nothing follows
    // to carry into.
    virtual Piece next(TextSource& source, int n) = 0;
    // Nothing is left to show, neither in the source nor read ahead of it.
    virtual bool atEnd(const TextSource& source) const = 0;
    // Every piece stands the time of demonstration: the chunk timer keeps the schedule itself.
    virtual bool steady() const { return true; }
    // The pieces are words, T the mean time of one: words a minute are 60 000 / T.
    virtual bool showsWords() const { return false; }

    // The text read ahead of the pieces given out, handed to the rule that takes over, which
    // gives it out before it reads the source on.
    virtual QString handOver() = 0;
    virtual void takeOver(const QString& readAhead) = 0;
    // The source was replaced or moved: what was read ahead of it is gone.
    virtual void restart() = 0;
    // The pieces after the ones given out, to the end of their sentence, read ahead; none for a
    // rule that knows no sentences.
    virtual QStringList restOfSentence(TextSource& /*source*/) { return {}; }
};
