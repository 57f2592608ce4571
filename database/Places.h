// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database/BookIdentity.h"
#include "database/PlacesTable.h"
#include "sources/TextDecoder.h"

#include <QString>

#include <optional>

struct AppState;
class Database;
class Platform;
class ReadingSession;

// A place kept for every text file and book a user reads, beside the last file the profile
// keeps: where reading stopped, offered again when the user comes back to it. Files are known
// by their identity, so a renamed or moved one keeps its place. The clipboard text has none.
class Places {
public:
    struct Peers {
        Database& database;
    };
    Places(AppState& state, const ReadingSession& session, Platform& platformRef, Peers peerRefs);

    // A file became the text; what it is known by is taken now, while it is the file read.
    void TextChosen(const QString& path);
    // Reading of the text starts: the place to offer, only at the first start after the text
    // was chosen and only when some but not all of it was read.
    std::optional<Place> PlaceAtStart();
    // Reading stops: the place in the text is kept for the user, if any of it was read.
    void KeepPlace();
    // The reader chose where to read on (an entry of the contents): that is the place, kept,
    // and no other is offered at the next start.
    void PlaceChosen();
    // The text is dropped, for another or at its end: its place is kept, and it is the text no
    // longer.
    void TextDropped();
    // A user who leaves without registering leaves no places behind.
    void ForgetUser();

    // The current text's file is still the one chosen: the same bytes where they were, or none
    // to be read there.
    bool FileUnchanged() const;
    // The encoding the user chose by hand for the current text; nothing when it is guessed.
    std::optional<TextDecoder::Encoding> ChosenEncoding();
    // Keeps the user's choice for the current text (nothing: the guess again).
    void KeepEncoding(std::optional<TextDecoder::Encoding> encoding);

    // The place in the current text as the reading stands now.
    Place currentPlace() const;

private:
    void keep();

    AppState& st;
    const ReadingSession& session;
    Platform& platform;
    const Peers peers;
    QString m_path;
    std::optional<BookIdentity> m_identity;
    bool m_offered = false;
};
