// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"
#include "sources/TextSource.h"

#include <QString>

#include <atomic>

#include <functional>
#include <optional>

struct ChooserControls;
class Platform;
class QWidget;

// Opening a text off the window's thread: a text file counted, a book read through its reader's
// plugin or, for a format that asks for it (PDF), found in the cache. The window goes on painting
// and takes no input but the file list's meanwhile; when that takes a while a progress dialog
// offers Cancel.
class TextOpening {
public:
    TextOpening(QWidget& window, const ChooserControls& chooser, Platform& platform);

    // The text file counted, moved into `into`, in the encoding chosen by hand or else the one
    // guessed; false when it cannot be opened, changes while it is counted, or is given up
    // (Cancel, another file chosen). Its chapter headings are its contents, found for a text
    // of up to contentsScannedBytes.
    bool openText(const QString& path, TextSource& into,
                  std::optional<TextSource::Encoding> chosen = std::nullopt,
                  BookText::Contents* contents = nullptr);
    // A book's text, read on the opening thread (or from the cache, for a format whose metadata
    // asks for it); nothing, with the reason to show (none when given up), when there is none.
    // Its contents' offsets are in characters, as TextSource counts them.
    std::optional<QString> readBook(const QString& path, QString& problem,
                                    BookText::Contents* contents = nullptr);
    // The contents the program would find in the file, offsets in characters of its text of
    // `length` characters; false, with the reason readWhole gives, when it cannot be read.
    static bool readContents(const QString& path, BookText::Contents& contents, qint64& length,
                             QString& problem);
    // The chapter headings of a text open at its start, which it is left at again; false when
    // given up. Texts larger than this are left without: one more pass over a text of
    // gigabytes would double its opening for contents nobody reads there.
    static constexpr qint64 contentsScannedBytes = qint64(64) << 20;
    static bool findChapters(TextSource& source, BookText::Contents& contents,
                             const std::atomic<bool>* cancel = nullptr);
    // A book's offsets in UTF-16 units of its text made characters (code points).
    static BookText::Contents inCharacters(const QString& text, BookText::Contents contents);
    // The whole text the program would read from the file, given to `sink` in pieces on this
    // thread; false, with the reason its error box gives, when there is none.
    static bool readWhole(const QString& path, const std::function<void(const QString&)>& sink,
                          QString& problem);
    // A book's text, read on this thread through its reader's plugin.
    static BookText::Result readAnyBook(const QString& path, const BookText::Hooks& hooks);
    // What the error box says of a book of the format that cannot be read (a PDF's reasons are
    // worded for PDF).
    static QString bookProblem(const BookText::Result& book,
                               BookText::Format format = BookText::Format::PlainText);
    // The whole message for the book of that file name: it cannot be read, and why.
    static QString bookUnreadable(const BookText::Result& book, const QString& name);

    // An opening is under way (another file chosen meanwhile gives it up).
    bool busy() const { return m_work != nullptr; }
    void giveUp();

    // Runs on the counting thread after each piece of a text counted; tests slow it down.
    std::function<void()> eachCountedPiece;
    // Runs on the opening thread after each page of a book read by pages, a PDF (not for a text
    // found in the cache); tests slow it down and count the readings.
    std::function<void(int done, int pages)> eachPdfPage;
    // Runs on the opening thread after each piece of another book's file read; tests slow it
    // down.
    std::function<void()> eachBookPiece;
    // How long a count goes on before the progress dialog shows, and how long the window waits
    // for it without taking events at all (most texts are counted by then).
    static constexpr int progressAfterMs = 300;
    static constexpr int quietWaitMs = 30;

private:
    // The file is one that can be opened: else false, with the reason readWhole gives.
    static bool openable(const QString& path, QString& problem);
    // A plain text opened into `source`: else false, with that reason.
    static bool openPlain(const QString& path, TextSource& source, QString& problem);

    struct Work;
    void runOpening(Work& work, const std::function<void()>& run, const QString& what);
    void waitPainting(Work& work, const QString& what);

    QWidget& window;
    const ChooserControls& chooserUi; // its file list is the one part taking input meanwhile
    Platform& platform;
    Work* m_work = nullptr; // the text counted or the book read now
};
