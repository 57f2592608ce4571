// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct ParameterControls;
class ReadingSession;

// The speed the amount of symbols and the time of demonstration mean, as the tooltip of their
// value labels and entry boxes: characters a minute, and words a minute at the open text's own
// word length. The text is made when the tooltip is asked for, so it always tells the values
// in effect in the language chosen.
class SpeedTips : public QObject {
    Q_OBJECT
public:
    SpeedTips(const ParameterControls& controls, const ReadingSession& session);

    // Puts the tooltips on the value labels and the entry boxes.
    void setUp();
    // The tooltip as it reads now.
    QString tip();
    // Characters a word of the open text; the standard length while none is open.
    double wordLength();
    // Another text was opened, or the one open dropped.
    void textChanged() { m_wordLength.reset(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ParameterControls& ui;
    const ReadingSession& session;
    std::optional<double> m_wordLength; // of the open text, until another is opened
};
