// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ParameterControls& ui;
    const ReadingSession& session;
    QString m_sampled; // the text whose word length is known, by its path and size
    double m_sampledLength = 0;
};
