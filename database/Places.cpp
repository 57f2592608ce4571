// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/Places.h"

#include "core/AppState.h"
#include "database/Database.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"

#include <QDir>
#include <QSqlDatabase>

#include <algorithm>
#include <cmath>

// Ties the text being read to its stored place. TextChosen takes the identity and path the later
// calls work with, PlaceAtStart looks the place up once, KeepPlace writes it, and TextDropped
// writes it a last time before letting the text go. Without an identity, after a drop or for a
// file that could not be read, nothing is looked up or written.
Places::Places(AppState& state, const ReadingSession& sessionRef, Platform& platformRef,
               Peers peerRefs)
    : st(state), session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

void Places::TextChosen(const QString& path)
{
    m_path = QDir::cleanPath(QDir(path).absolutePath());
    m_identity = BookIdentity::of(path);
    m_offered = false;
}

std::optional<Place> Places::PlaceAtStart()
{
    if (session.isClipboard() || !m_identity)
        return std::nullopt;
    if (m_offered)
        return std::nullopt;
    // Set before the lookup, so a start that finds no place also uses up the offer until the next
    // TextChosen.
    m_offered = true;
    std::optional<Place> place;
    peers.database.transaction([&](QSqlDatabase& db) {
        if (const auto book = PlacesTable::findBook(db, *m_identity, m_path))
            place = PlacesTable::find(db, st.userName, *book);
        // True even when nothing was found: false would make Database close the file for the rest
        // of the run.
        return true;
    });
    // Read to its end, or never past its beginning: nothing to go on from.
    if (!place || place->charsRead <= 0 || place->percent >= 100 ||
        place->charsRead >= session.length())
        return std::nullopt;
    return place;
}

Place Places::currentPlace() const
{
    Place place;
    place.keptOn = platform.localDate();
    const qint64 length = session.length();
    if (session.ended()) {
        place.charsRead = length;
        place.percent = 100;
        return place;
    }
    // What the source has given out, less the characters carried over and not yet shown.
    const double given = std::nearbyint(session.percentRead() * static_cast<double>(length) / 100);
    // Counted in code points, so a surrogate pair is one character. With a length of 2000, 25.5
    // percent given out and 10 characters carried, the place is 510 - 10 = 500 characters, or 25
    // percent.
    const qint64 carried = session.carry().toUcs4().size();
    place.charsRead = std::clamp<qint64>(static_cast<qint64>(given) - carried, 0, length);
    place.percent =
        length > 0 ? 100.0 * static_cast<double>(place.charsRead) / static_cast<double>(length) : 0;
    return place;
}

void Places::KeepPlace()
{
    // A text chosen but not read on leaves the place it had.
    if (session.percentRead() <= 0 && !session.ended())
        return;
    keep();
}

void Places::keep()
{
    if (!m_identity || session.isClipboard() || !st.loggedIn)
        return;
    const Place place = currentPlace();
    peers.database.transaction([&](QSqlDatabase& db) {
        const auto book = PlacesTable::book(db, *m_identity, m_path);
        return book && PlacesTable::keep(db, st.userName, *book, place);
    });
}

void Places::PlaceChosen()
{
    m_offered = true;
    // Its beginning too: the place kept before is no longer where the reader is.
    keep();
}

void Places::TextDropped()
{
    // Must come before the two resets, as it needs both the identity and the path.
    KeepPlace();
    m_identity.reset();
    m_path.clear();
}

void Places::ForgetUser()
{
    peers.database.transaction(
        [&](QSqlDatabase& db) { return PlacesTable::forget(db, st.userName); });
}

bool Places::FileUnchanged() const
{
    // A file that cannot be read now is not told changed: its opening will tell what it is.
    const std::optional<BookIdentity> now = BookIdentity::of(m_path);
    return m_identity && (!now || now == m_identity);
}

std::optional<TextDecoder::Encoding> Places::ChosenEncoding()
{
    if (!m_identity || session.isClipboard() || !st.loggedIn)
        return std::nullopt;
    std::optional<QString> name;
    peers.database.transaction([&](QSqlDatabase& db) {
        if (const auto book = PlacesTable::findBook(db, *m_identity, m_path))
            name = PlacesTable::chosenEncoding(db, st.userName, *book);
        return true;
    });
    // A name this program does not know (written by a later one) is guessed as none is.
    return name ? TextDecoder::fromName(name->toLatin1()) : std::nullopt;
}

void Places::KeepEncoding(std::optional<TextDecoder::Encoding> encoding)
{
    if (!m_identity || session.isClipboard() || !st.loggedIn)
        return;
    const QString name = encoding ? QString::fromLatin1(TextDecoder::name(*encoding)) : QString();
    peers.database.transaction([&](QSqlDatabase& db) {
        const auto book = PlacesTable::book(db, *m_identity, m_path);
        return book &&
               PlacesTable::keepEncoding(db, st.userName, *book, name, platform.localDate());
    });
}
