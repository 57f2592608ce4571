// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/TextDecoder.h"

#include <QObject>
#include <QString>

#include <optional>

struct MenuControls;
class Places;
class Platform;
class QAction;
class ReadingSession;
class TextOpening;

// The encoding of the open text file chosen by hand, where the guess got it wrong: an item of
// the settings menu, kept with the text's place for the user and read again at once. Books and
// the clipboard have none of their own to choose.
class EncodingChoice : public QObject {
    Q_OBJECT
public:
    using Encoding = TextDecoder::Encoding;

    // The text is read again through the opening; the choice is kept with its place.
    struct Peers {
        TextOpening& opening;
        Places& places;
    };
    EncodingChoice(const MenuControls& controls, ReadingSession& session, Platform& platformRef,
                   Peers peerRefs);

    // The choices in the menu, each action's data the name TextDecoder knows it by (empty for
    // the guess), in the order they stand.
    static std::optional<Encoding> encodingOf(const QAction& action);
    // What the menu calls an encoding; the guess is named with what it found, when known.
    static QString label(std::optional<Encoding> encoding);
    static QString guessLabel(std::optional<Encoding> found);

    // The open text changed: the item is open only for a text file.
    void textChanged();
    // The menu opens: the choice of the open text is marked, the guess named.
    void MenuShown();
    // A choice made: kept, and the text read again in it from the same share on.
    void EncodingClick(const QAction& action);
    void choose(std::optional<Encoding> encoding);

    // Whether the open text is a text file, whose encoding may be chosen.
    bool applies() const;

Q_SIGNALS:
    // The text was read again in the encoding chosen, from the same share on; the run has not
    // gone on yet.
    void textReread();

private:
    const MenuControls& ui;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
};
