// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/TextDecoder.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// A text file handed out a few characters at a time. Opening walks the file once to learn its
// encoding and its length; reading then streams through one fixed buffer, so a file of any size
// costs the same memory. Characters are Unicode code points: one outside the BMP is two QChars
// in the text read but counts as one.
// A book's text, gathered whole when it is chosen, is handed out the same way from memory.
class TextSource {
public:
    using Encoding = TextDecoder::Encoding;

    static constexpr qsizetype bufferSize = 64 * 1024;
    // From this size on the count is shared among the processor's cores; tests set it low to
    // see both ways agree.
    static constexpr qint64 defaultSharedCountFrom = 16 * 1024 * 1024;
    static void setSharedCountFrom(qint64 bytes);

    // An opening seen from another thread: how far the count got, and a way to stop it.
    struct Watch {
        std::atomic<bool> cancel{false};
        std::atomic<qint64> size{0};    // bytes of the file, once it is open
        std::atomic<qint64> counted{0}; // bytes counted so far
        // Runs on the counting thread after each piece, possibly on several threads at once.
        std::function<void()> eachPiece;
    };

    TextSource();
    ~TextSource();
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;
    // Takes over the other's open file and place; the other is left closed.
    TextSource& operator=(TextSource&& other) noexcept;

    // Closes any open file first. A mark (UTF-8, UTF-16 LE/BE) names the encoding; an unmarked
    // file's is guessed by EncodingGuess, from words all over the file. An encoding chosen by
    // hand is used instead of both (a mark of its own is skipped). False, and closed, when the
    // path is not a readable regular file, when the file is changed, replaced or removed while
    // it is counted, or when the watch asks for a stop.
    bool open(const QString& path, Watch* watch = nullptr,
              std::optional<Encoding> chosen = std::nullopt);
    // Closes any open file first and reads the text given instead, a book's, the same way.
    // linesEndParagraphs: each of its lines is a paragraph, a heading or an item, as a book's
    // markup makes them; otherwise a line may be one of a paragraph wrapped at a width.
    void openText(QString text, bool linesEndParagraphs = false);
    void close();
    bool isOpen() const { return m_fd >= 0 || m_inMemory; }
    // The text given to openText, whole whatever was read of it; null for a file.
    const QString* givenText() const { return m_inMemory ? &m_text : nullptr; }
    bool linesEndParagraphs() const { return m_linesEndParagraphs; }

    // Characters of the text, the mark excluded; 0 when closed.
    qint64 length() const { return m_length; }
    // Bytes the file held at opening; 0 when closed or reading a text given.
    qint64 sizeInBytes() const { return m_textEnd; }
    Encoding encoding() const { return m_decoder.encoding(); }

    // The next up to n characters; empty when closed or at the end.
    QString read(qint64 n);
    // Drops up to n characters and tells how many went.
    qint64 skip(qint64 n);
    // Back to the text's first character, as it was at opening; false when the file cannot be
    // read there any more (it is then at its end).
    bool rewind();
    // Closed, or nothing left to read. A read error counts as the end of the file.
    bool atEnd() const { return !isOpen() || m_delivered >= m_length || m_drained; }

private:
    struct Count;
    static std::optional<Encoding> knownEncoding(QByteArrayView head, const Count& count,
                                                 qsizetype& start);
    bool scan(Watch* watch, std::optional<Encoding> chosen);
    bool scanInOrder(Watch* watch, Count& count);
    bool scanShared(Watch* watch, Count& count);
    bool fill();
    qsizetype textStep(qint64 n) const;
    template <class Step, class Finish> qint64 advance(qint64 n, Step step, Finish finish);

    int m_fd = -1;
    QString m_path;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qint64 m_loaded = 0;    // file offset just past the buffer's bytes
    qint64 m_textStart = 0; // where the text begins, past its mark
    qint64 m_textEnd = 0;   // what the opening pass could read; reading never goes past it
    qint64 m_length = 0;
    qint64 m_delivered = 0;
    bool m_drained = false;
    TextDecoder m_decoder;
    QString m_text; // a text given, read from m_textPos (UTF-16 units)
    qsizetype m_textPos = 0;
    bool m_inMemory = false;
    bool m_linesEndParagraphs = false;
};
