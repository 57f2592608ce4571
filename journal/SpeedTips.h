// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct ParameterControls;
struct ReadingControls;
class ReadingSession;

// The speed the amount of symbols and the time of demonstration mean, as the tooltip of their
// value labels and entry boxes: characters a minute, and words a minute at the open text's own
// word length. The text is made when the tooltip is asked for, so it always tells the values
// in effect in the language chosen. While the panels are hidden, a key that changes the time
// tells it and its speed in a note beside the reading field for a moment.
class SpeedTips : public QObject {
    Q_OBJECT
public:
    // How long the note of a changed time stays.
    static constexpr int noteMs = 1000;

    SpeedTips(const ParameterControls& controls, const ReadingControls& reading,
              const ReadingSession& session);

    // Puts the tooltips on the value labels and the entry boxes.
    void setUp();
    // The tooltip as it reads now.
    QString tip();
    // The time of demonstration changed while reading: its note, "210 ms · 286 words a minute".
    void intervalStepped();
    QString note();
    // Characters a word of the open text; the standard length while none is open.
    double wordLength();
    // Another text was opened, or the one open dropped.
    void textChanged() { m_wordLength.reset(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ParameterControls& ui;
    const ReadingControls& field;
    const ReadingSession& session;
    std::optional<double> m_wordLength; // of the open text, until another is opened
};
