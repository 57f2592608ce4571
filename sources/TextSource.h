// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/TextDecoder.h"

#include <QFile>
#include <QString>

#include <memory>

// A text file handed out a few characters at a time. Opening walks the file once to learn its
// encoding and its length; reading then streams through one fixed buffer, so a file of any size
// costs the same memory. Characters are Unicode code points: one outside the BMP is two QChars
// in the text read but counts as one.
// A book's text, gathered whole when it is chosen, is handed out the same way from memory.
class TextSource {
public:
    using Encoding = TextDecoder::Encoding;

    static constexpr qsizetype bufferSize = 64 * 1024;

    TextSource() = default;
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;

    // Closes any open file first. A mark (UTF-8, UTF-16 LE/BE) names the encoding; an unmarked
    // file's is guessed by EncodingGuess. False, and closed, when the path is not a readable
    // regular file.
    bool open(const QString& path);
    // Closes any open file first and reads the text given instead, a book's, the same way.
    void openText(QString text);
    void close();
    bool isOpen() const { return m_file.isOpen() || m_inMemory; }

    // Characters of the text, the mark excluded; 0 when closed.
    qint64 length() const { return m_length; }
    // Bytes the file held at opening; 0 when closed or reading a text given.
    qint64 sizeInBytes() const { return m_textEnd; }
    Encoding encoding() const { return m_decoder.encoding(); }

    // The next up to n characters; empty when closed or at the end.
    QString read(qint64 n);
    // Drops up to n characters and tells how many went.
    qint64 skip(qint64 n);
    // Closed, or nothing left to read. A read error counts as the end of the file.
    bool atEnd() const { return !isOpen() || m_delivered >= m_length || m_drained; }

private:
    bool scan();
    bool fill();
    qsizetype textStep(qint64 n) const;
    template <class Step, class Finish> qint64 advance(qint64 n, Step step, Finish finish);

    QFile m_file;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qint64 m_loaded = 0;  // file offset just past the buffer's bytes
    qint64 m_textEnd = 0; // what the opening pass could read; reading never goes past it
    qint64 m_length = 0;
    qint64 m_delivered = 0;
    bool m_drained = false;
    TextDecoder m_decoder;
    QString m_text; // a text given, read from m_textPos (UTF-16 units)
    qsizetype m_textPos = 0;
    bool m_inMemory = false;
};
