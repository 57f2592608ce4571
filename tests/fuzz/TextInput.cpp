// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextInput.h"

#include "reading/ChunkRule.h"
#include "reading/WordText.h"
#include "sources/ChapterLines.h"
#include "sources/TextDecoder.h"
#include "sources/TextSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace TextInput {

namespace {

using Encoding = TextDecoder::Encoding;

// Byte 0 gives the encoding, 1 and 2 the N, 3 and 4 the seed, 5 the largest piece. run() reads
// just these, so a new setting needs a larger number here, and kept inputs then change their
// meaning.
constexpr int settingBytes = 6;

// The sizes of the pieces and of the requests, drawn from the input's own bytes so that a
// crash replays exactly.
class Draw {
public:
    // A zero state would stay zero through the shifts and exclusive-ors below. Setting the lowest
    // bit prevents that, at the price that seeds 4 and 5 draw the same numbers.
    explicit Draw(quint32 seed) : m_state(seed | 1) {}
    // 1 .. limit
    qint64 next(qint64 limit)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The limit must be at least 1, as it divides. With a limit of 2 the remainder is 0 or 1
        // and the result 1 or 2, so a piece or a request is never empty.
        return 1 + qint64(m_state % quint32(limit));
    }

private:
    quint32 m_state;
};

// Counts as the decoder does, in code points: the low half of a surrogate pair is not counted
// again, while a lone surrogate counts as one. A letter and an emoji are three QChars and two
// characters.
qint64 codePoints(const QString& s)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        n += !(s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate());
    return n;
}

// The reference the other checks compare with: one call without a limit, then finish() for what
// the decoder still held back at the end of the bytes.
QString whole(Encoding encoding, QByteArrayView bytes)
{
    TextDecoder decoder(encoding);
    QString out;
    decoder.decode(bytes, TextDecoder::noLimit, out);
    decoder.finish(TextDecoder::noLimit, &out);
    return out;
}

// The decoder fed in pieces, asked for a few characters at a time, once building the text and
// once only counting.
QString inPieces(Encoding encoding, QByteArrayView text, quint32 seed, qint64 maxPiece,
                 qint64 maxAsk)
{
    const QString expected = whole(encoding, text);
    const qint64 expectedCount = codePoints(expected);
    for (const bool emit : {true, false}) {
        // Drawn anew from the same seed, so the counting pass meets the same cuts as the decoding
        // pass as long as both take the same bytes and so ask equally often.
        Draw draw(seed);
        TextDecoder decoder(encoding);
        QString out;
        qint64 count = 0;
        qsizetype at = 0;
        while (at < text.size()) {
            // The last piece is cut to what is left of the text.
            const QByteArrayView piece = text.sliced(at).first(
                std::min<qsizetype>(text.size() - at, qsizetype(draw.next(maxPiece))));
            qsizetype taken = 0;
            while (taken < piece.size()) {
                const qint64 ask = draw.next(maxAsk);
                const auto done = emit ? decoder.decode(piece.sliced(taken), ask, out)
                                       : decoder.skip(piece.sliced(taken), ask);
                if (done.chars > ask)
                    return QStringLiteral("%1 characters given for %2 asked")
                        .arg(done.chars)
                        .arg(ask);
                // Bytes without characters are fine, as when a piece ends inside a character, and
                // so are characters without bytes. Neither of the two would keep this loop turning
                // for ever.
                if (done.bytes == 0 && done.chars == 0)
                    return QStringLiteral("the decoder stalls at byte %1").arg(at + taken);
                taken += done.bytes;
                count += done.chars;
            }
            at += piece.size();
        }
        // The end may still give characters, for instance for an unfinished sequence, so they
        // belong to the count; without a string they are counted only.
        count += decoder.finish(TextDecoder::noLimit, emit ? &out : nullptr);
        if (decoder.hasPending())
            return QStringLiteral("bytes pending after the end");
        if (count != expectedCount)
            return QStringLiteral("%1 characters in pieces, %2 at once (%3)")
                .arg(count)
                .arg(expectedCount)
                .arg(emit ? "decoding" : "counting");
        // The counting pass leaves the string empty, so only its count can be compared.
        if (emit && out != expected)
            return QStringLiteral("pieces decode to another text");
    }
    return {};
}

// The text as words, one at a time: every character kept, each word whole and weighed.
QString asWords(const QString& text)
{
    QString again;
    for (const WordText::Word& w : WordText::split(text)) {
        if (w.text.isEmpty())
            return QStringLiteral("an empty word");
        // An index equal to the size is already outside. Empty words were refused above, so a
        // valid index exists.
        if (WordText::focalIndex(w.text) >= w.text.size())
            return QStringLiteral("a focal letter past its word");
        const double weight = WordText::rawWeight(w);
        // A NaN is not less than 1, so the comparison alone would let it through.
        if (!std::isfinite(weight) || weight < 1)
            return QStringLiteral("a word of weight %1").arg(weight);
        again += w.raw;
    }
    // A text of blanks alone has no word to count them with.
    const bool blanks = std::all_of(text.cbegin(), text.cend(), ChunkRule::isBlank);
    if (again != text && !(again.isEmpty() && blanks))
        return QStringLiteral("the words are another text");
    return {};
}

QString throughSource(QByteArrayView text, qint64 n, quint32 seed)
{
    // One folder for the whole process; each input overwrites the same file in it, and the folder
    // goes when the process ends.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    {
        // The inner block closes the file, and so writes out its buffer, before the source opens
        // it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), text.size()) != text.size())
            return QStringLiteral("the input could not be written to %1").arg(path);
    }
    TextSource source;
    if (!source.open(path))
        return QStringLiteral("a regular file was refused");
    if (source.sizeInBytes() != text.size())
        return QStringLiteral("%1 bytes counted of %2").arg(source.sizeInBytes()).arg(text.size());
    // A byte order mark is not part of the text and is cut off before decoding. The encoding is
    // the one the source settled on, not the one the input chose for inPieces().
    const auto mark = TextDecoder::detectMark(text);
    const QString expected = whole(source.encoding(), text.sliced(mark ? mark->size : 0));
    if (source.length() != codePoints(expected))
        return QStringLiteral("length %1 for %2 characters")
            .arg(source.length())
            .arg(codePoints(expected));
    // Zero and negative requests must give nothing and move nothing. After that N becomes 1, since
    // the loops below need requests that move on.
    if (n <= 0) {
        if (!source.read(n).isEmpty() || source.skip(n) != 0)
            return QStringLiteral("something given for %1 characters").arg(n);
        n = 1;
    }

    QString got;
    while (!source.atEnd()) {
        const QString chunk = source.read(n);
        // Without this an empty read short of the end would repeat for ever.
        if (chunk.isEmpty())
            return QStringLiteral("an empty read before the end");
        if (codePoints(chunk) > n)
            return QStringLiteral("%1 characters read for %2").arg(codePoints(chunk)).arg(n);
        got += chunk;
    }
    if (got != expected)
        return QStringLiteral("reading %1 at a time gives another text").arg(n);
    if (const QString words = asWords(expected); !words.isEmpty())
        return words;

    // Skipping and reading by turns lands on the same characters.
    Draw draw(seed);
    // Opening the same source again must bring it back to the first character, as the position
    // below starts at 0.
    if (!source.open(path))
        return QStringLiteral("the file was refused the second time");
    // As code points, an index here is the same position that skip() and read() count in; in a
    // QString a surrogate pair would take two.
    const QList<uint> points = expected.toUcs4();
    qint64 at = 0;
    while (!source.atEnd()) {
        const bool skipping = draw.next(2) == 1;
        const qint64 ask = draw.next(n);
        if (skipping) {
            const qint64 went = source.skip(ask);
            // A skip may go less far than asked, but it has to move, or the loop would not end.
            if (went <= 0 || went > ask)
                return QStringLiteral("skipped %1 of %2").arg(went).arg(ask);
            at += went;
        } else {
            const QList<uint> chunk = source.read(ask).toUcs4();
            // mid() stops at the end of the text, so a chunk that runs past it differs in length
            // and is caught too.
            if (chunk.isEmpty() || chunk != points.mid(at, chunk.size()))
                return QStringLiteral("after skipping, another text at character %1").arg(at);
            at += chunk.size();
        }
    }
    if (at != source.length())
        return QStringLiteral("the end came at %1 of %2").arg(at).arg(source.length());

    // Rewound, the same text from its first character; its chapter headings found in its
    // pieces are the whole text's, in order and inside it.
    if (!source.rewind())
        return QStringLiteral("the rewind failed");
    // Fed in pieces of N, the scan meets lines cut anywhere, and has to give the same headings as
    // the search of the whole text.
    ChapterLines::Scan scan;
    QString again;
    while (!source.atEnd()) {
        const QString chunk = source.read(n);
        if (chunk.isEmpty())
            return QStringLiteral("an empty read after the rewind");
        scan.feed(chunk);
        again += chunk;
    }
    if (again != expected)
        return QStringLiteral("after the rewind, another text");
    const BookText::Contents contents = scan.finish();
    if (contents != ChapterLines::find(expected))
        return QStringLiteral("the headings found in pieces are not the whole text's");
    qint64 last = 0;
    for (const BookText::ContentsEntry& e : contents) {
        // Two headings may share an offset, but none may go back. An offset equal to the length is
        // past the last character, so an empty text can have no headings.
        if (e.offset < last || e.offset >= source.length() || e.title.isEmpty())
            return QStringLiteral("a heading at %1 out of place").arg(e.offset);
        last = e.offset;
    }
    return {};
}

} // namespace

// Cuts the settings off the input and sends the rest through inPieces() and throughSource() under
// each choice of code. An input too short for its settings counts as good behaviour.
QString run(QByteArrayView input)
{
    if (input.size() < settingBytes)
        return {};
    const auto* p = reinterpret_cast<const uchar*>(input.data());
    const auto encoding = Encoding(p[0] % 8);
    // The low byte comes first, and the sixteen bits are read as signed: two bytes of 255 make
    // 65535, which is an N of -1.
    const qint64 n = qint16(p[1] | p[2] << 8); // any N, none and negative ones too
    const quint32 seed = quint32(p[3] | p[4] << 8);
    const qint64 maxPiece = 1 + p[5];
    const QByteArrayView text = input.sliced(settingBytes);

    // Both the vector code and the byte-by-byte one, and both ways of counting a file.
    QString problem;
    for (const auto code : {TextDecoder::Code::Vector, TextDecoder::Code::Plain}) {
        // The choice stays in force after the call, so it is set at the start of each round and
        // put back before run() returns.
        TextDecoder::useCode(code);
        const char* path = code == TextDecoder::Code::Plain ? "plain code, " : "";
        problem = inPieces(encoding, text, seed, maxPiece, 1 + (p[1] % 64));
        if (!problem.isEmpty())
            problem = QStringLiteral("%1%2: %3").arg(path, TextDecoder::name(encoding), problem);
        for (const bool shared : {false, true}) {
            if (!problem.isEmpty())
                break;
            TextSource::setSharedCountFrom(shared ? 1 : TextSource::defaultSharedCountFrom);
            problem = throughSource(text, n, seed);
            if (!problem.isEmpty())
                problem =
                    QStringLiteral("%1%2%3").arg(path, shared ? "shared count, " : "", problem);
        }
        // The breaks above leave only the inner loop, so the threshold is put back after a failure
        // as well and the next input starts from the same state.
        TextSource::setSharedCountFrom(TextSource::defaultSharedCountFrom);
        // The next round would assign its own result over this problem.
        if (!problem.isEmpty())
            break;
    }
    TextDecoder::useCode(TextDecoder::Code::Vector);
    return problem;
}

} // namespace TextInput
