// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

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
    };

    DisplayRule() = default;
    DisplayRule(const DisplayRule&) = delete;
    DisplayRule& operator=(const DisplayRule&) = delete;
    virtual ~DisplayRule() = default;

    // Reads the next piece, for the amount of symbols n; past the source's end nothing follows
    // to carry into.
    virtual Piece next(TextSource& source, int n) const = 0;
    // How long the piece shown stands, for the time of demonstration ms.
    virtual int standingTime(const QString& shown, int ms) const = 0;
};
