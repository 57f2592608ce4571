// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextSource.h"

#include "sources/EncodingGuess.h"

#include <QFileInfo>

#include <algorithm>

bool TextSource::open(const QString& path)
{
    close();
    // Directories and devices open fine as files but are no text; only regular files are.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    if (!scan()) {
        close();
        return false;
    }
    return true;
}

void TextSource::openText(QString text)
{
    close();
    m_text = std::move(text);
    m_inMemory = true;
    qint64 chars = m_text.size();
    for (qsizetype i = 1; i < m_text.size(); ++i)
        if (m_text.at(i).isLowSurrogate() && m_text.at(i - 1).isHighSurrogate())
            --chars;
    m_length = chars;
}

void TextSource::close()
{
    m_file.close();
    m_text = QString();
    m_textPos = 0;
    m_inMemory = false;
    m_buffer.reset();
    m_pos = m_end = 0;
    m_loaded = m_textEnd = 0;
    m_length = m_delivered = 0;
    m_drained = false;
    m_decoder = TextDecoder();
}

// The one pass over the file: finds the encoding, counts the characters, and leaves the file
// positioned at the start of the text.
bool TextSource::scan()
{
    static_assert(EncodingGuess::headSize <= bufferSize, "the head is read into the buffer");
    char* buffer = m_buffer.get();
    qint64 got = m_file.read(buffer, bufferSize);
    if (got < 0)
        return false;
    const QByteArrayView head(buffer, got);
    const auto mark = TextDecoder::detectMark(head);
    const qsizetype start = mark ? mark->size : 0;
    const std::optional<Encoding> known =
        mark ? std::optional(mark->encoding) : EncodingGuess::unmarkedUtf16(head);
    TextDecoder counter(known.value_or(Encoding::Utf8));
    bool counting = true; // an unmarked file is walked as UTF-8 until that is out of the question
    qint64 total = got;
    qint64 counted = 0; // bytes
    qint64 chars = 0;
    qsizetype from = start;
    while (got > 0) {
        if (counting) {
            const QByteArrayView piece(buffer + from, got - from);
            chars += counter.skip(piece, TextDecoder::noLimit).chars;
            counted += piece.size();
            counting =
                known || !EncodingGuess::clearlyNotUtf8(counter.errorCount(), counted - chars);
        }
        from = 0;
        got = m_file.read(buffer, bufferSize); // an error ends the text like the end of file
        total += std::max<qint64>(got, 0);
    }
    const qint64 errorsInside = counter.errorCount();
    if (counting)
        chars += counter.finish(TextDecoder::noLimit);
    const qint64 errors = counter.errorCount();
    if (known ||
        (counting && EncodingGuess::isUtf8(errors, errors > errorsInside, counted - chars))) {
        m_decoder = TextDecoder(counter.encoding());
        m_length = chars;
    } else {
        // A code page: one byte, one character. The detector looks at the head again.
        qint64 headBytes = 0;
        if (m_file.seek(0))
            headBytes = std::max<qint64>(m_file.read(buffer, EncodingGuess::headSize), 0);
        m_decoder = TextDecoder(EncodingGuess::singleByte(QByteArrayView(buffer, headBytes)));
        m_length = total;
    }
    m_textEnd = total;
    m_loaded = start;
    return m_file.seek(start);
}

bool TextSource::fill()
{
    const qint64 want = std::min<qint64>(bufferSize, m_textEnd - m_loaded);
    const qint64 got = want > 0 ? m_file.read(m_buffer.get(), want) : 0;
    if (got <= 0)
        return false;
    m_pos = 0;
    m_end = qsizetype(got);
    m_loaded += got;
    return true;
}

template <class Step, class Finish> qint64 TextSource::advance(qint64 n, Step step, Finish finish)
{
    const qint64 want = std::min(n, m_length - m_delivered);
    qint64 done = 0;
    while (done < want && !m_drained) {
        if (m_pos == m_end && !fill()) {
            done += finish(want - done);
            m_drained = !m_decoder.hasPending();
            break;
        }
        const auto progress =
            step(QByteArrayView(m_buffer.get() + m_pos, m_end - m_pos), want - done);
        m_pos += progress.bytes;
        done += progress.chars;
    }
    m_delivered += done;
    return done;
}

// The end in UTF-16 units of up to n code points of the text given, from its place.
qsizetype TextSource::textStep(qint64 n) const
{
    qsizetype i = m_textPos;
    const qsizetype size = m_text.size();
    for (qint64 c = 0; c < n && i < size; ++c)
        i += (m_text.at(i).isHighSurrogate() && i + 1 < size && m_text.at(i + 1).isLowSurrogate())
                 ? 2
                 : 1;
    return i;
}

QString TextSource::read(qint64 n)
{
    QString text;
    if (atEnd() || n <= 0)
        return text;
    if (m_inMemory) {
        const qint64 want = std::min(n, m_length - m_delivered);
        const qsizetype end = textStep(want);
        text = m_text.mid(m_textPos, end - m_textPos);
        m_textPos = end;
        m_delivered += want;
        return text;
    }
    advance(
        n, [&](QByteArrayView bytes, qint64 max) { return m_decoder.decode(bytes, max, text); },
        [&](qint64 max) { return m_decoder.finish(max, &text); });
    return text;
}

qint64 TextSource::skip(qint64 n)
{
    if (atEnd() || n <= 0)
        return 0;
    const qint64 left = m_length - m_delivered;
    if (n >= left) { // the count at opening already knows the rest; no need to decode it
        m_delivered = m_length;
        m_textPos = m_text.size();
        return left;
    }
    if (m_inMemory) {
        m_textPos = textStep(n);
        m_delivered += n;
        return n;
    }
    return advance(
        n, [&](QByteArrayView bytes, qint64 max) { return m_decoder.skip(bytes, max); },
        [&](qint64 max) { return m_decoder.finish(max); });
}
