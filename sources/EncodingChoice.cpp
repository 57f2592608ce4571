// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/EncodingChoice.h"

#include "books/BookText.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "sources/TextOpening.h"
#include "ui/MenuControls.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// Lets the encoding of the open text file be set by hand from a menu. Showing the menu marks the
// kept choice and names the guess; a click turns the action's data back into an encoding and hands
// it to choose(), which pauses the session, reads the file into a fresh source and, only if that
// works, keeps the choice and swaps the text in. An empty optional stands for the guess
// throughout.
EncodingChoice::EncodingChoice(const MenuControls& controls, ReadingSession& sessionRef,
                               Platform& platformRef, Peers peerRefs)
    : ui(controls), session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

std::optional<EncodingChoice::Encoding> EncodingChoice::encodingOf(const QAction& action)
{
    return TextDecoder::fromName(action.data().toString().toLatin1());
}

QString EncodingChoice::label(std::optional<Encoding> encoding)
{
    if (!encoding)
        return Texts::encodingGuessed.translated();
    switch (*encoding) {
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    case Encoding::Windows1251: return QStringLiteral("Windows-1251");
    case Encoding::Koi8R: return QStringLiteral("KOI8-R");
    case Encoding::Ibm866: return Texts::encodingDos.translated();
    case Encoding::Iso8859_5: return QStringLiteral("ISO-8859-5");
    case Encoding::MacCyrillic: return Texts::encodingMac.translated();
    }
    // The switch has no default, so a compiler can warn of an encoding left without a name; such a
    // value would get an empty label.
    return {};
}

QString EncodingChoice::guessLabel(std::optional<Encoding> found)
{
    return found ? label(std::nullopt) + QStringLiteral(" (") + label(found) + u')'
                 : label(std::nullopt);
}

bool EncodingChoice::applies() const
{
    // The clipboard's text is read from a file too, so an open file alone does not rule it out.
    return session.hasText() && !session.isClipboard() && !session.path().isEmpty() &&
           !BookText::isBook(QFileInfo(session.path()).fileName()) && session.textFile().isOpen();
}

void EncodingChoice::textChanged()
{
    ui.encoding->menuAction()->setEnabled(applies());
}

void EncodingChoice::MenuShown()
{
    textChanged();
    const std::optional<Encoding> chosen =
        applies() ? peers.places.ChosenEncoding() : std::optional<Encoding>();
    const std::optional<Encoding> now =
        applies() ? std::optional(session.textFile().encoding()) : std::nullopt;
    for (QAction* action : ui.encoding->actions()) {
        if (action->isSeparator())
            continue;
        const std::optional<Encoding> e = encodingOf(*action);
        // Two empty optionals compare equal, so without applies() the guess would be ticked when
        // there is no text file to choose for.
        action->setChecked(applies() && e == chosen);
        // With nothing chosen and the file read as KOI8-R, the guess has " (KOI8-R)" after it;
        // after a choice by hand the current encoding is no guess, so the name stands alone.
        if (!e)
            action->setText(guessLabel(chosen ? std::nullopt : now));
    }
}

void EncodingChoice::EncodingClick(const QAction& action)
{
    choose(encodingOf(action));
}

void EncodingChoice::choose(std::optional<Encoding> encoding)
{
    if (!applies())
        return;
    const QString path = session.path();
    // A run goes on in the new reading; it only waits for it.
    session.pause(ReadingSession::Pause::Dialog);
    // Read into locals, so a failure leaves the session's text and contents untouched.
    TextSource text;
    BookText::Contents contents;
    const Text* problem = nullptr;
    if (!peers.places.FileUnchanged())
        problem = &Texts::textChangedSince; // the choice would be kept for other bytes
    else if (!peers.opening.openText(path, text, encoding, &contents))
        problem = &Texts::bookCannotOpen;
    if (problem) {
        // The text stays as it was read.
        platform.messageBox(Texts::textUnreadable.translated() + QFileInfo(path).fileName() +
                                u'\n' + problem->translated(),
                            Platform::OkCritical, Texts::error.translated());
        session.resume(ReadingSession::Pause::Dialog);
        return;
    }
    // Kept only once the file has opened in it, so a failed reading leaves the earlier choice in
    // place.
    peers.places.KeepEncoding(encoding);
    session.reread(std::move(text), std::move(contents));
    Q_EMIT textReread();
    // Lifted after the signal, so directly connected slots finish before the run can go on.
    session.resume(ReadingSession::Pause::Dialog);
}
