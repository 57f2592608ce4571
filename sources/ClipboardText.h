// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

struct AppState;
class FileChooser;
class Places;
class Platform;
class ReadingSession;

// Reading what is on the clipboard: the text goes through the clipboard file, which is then
// the text source.
class ClipboardText : public QObject {
    Q_OBJECT
public:
    struct Peers {
        FileChooser& chooser;
        Places& places;
    };
    ClipboardText(AppState& state, ReadingSession& session, Platform& platformRef, Peers peerRefs);

    // Takes the clipboard's text, rewrites the clipboard file and opens it as the text.
    void Label14Click();
    // The clipboard file in the data folder.
    QString filePath() const;

Q_SIGNALS:
    // The text open is left for the clipboard's: its reading time and amount go, once its
    // place is kept.
    void leavingText();

private:
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
};
