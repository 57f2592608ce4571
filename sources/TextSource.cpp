// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextSource.h"

#include "sources/EncodingGuess.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What tells a file from the same file changed, replaced or removed.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool sameFile(const Stamp& o) const { return device == o.device && inode == o.inode; }
    bool operator==(const Stamp& o) const
    {
        return sameFile(o) && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

std::optional<Stamp> stampOf(const struct stat& s)
{
    if (!S_ISREG(s.st_mode))
        return std::nullopt;
    return Stamp{s.st_dev, s.st_ino, s.st_size, s.st_mtim};
}

std::optional<Stamp> stampOf(int fd)
{
    struct stat s;
    return fstat(fd, &s) == 0 ? stampOf(s) : std::nullopt;
}

std::optional<Stamp> stampOf(const QString& path)
{
    struct stat s;
    return stat(QFile::encodeName(path).constData(), &s) == 0 ? stampOf(s) : std::nullopt;
}

// Up to want bytes from offset on (from the file position when offset is negative); fewer only
// at the end of the file, -1 on an error.
qint64 readFully(int fd, char* to, qint64 want, qint64 offset = -1)
{
    qint64 got = 0;
    while (got < want) {
        const ssize_t n = offset < 0 ? ::read(fd, to + got, size_t(want - got))
                                     : ::pread(fd, to + got, size_t(want - got), offset + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool isUtf16(TextDecoder::Encoding e)
{
    return e == TextDecoder::Encoding::Utf16LE || e == TextDecoder::Encoding::Utf16BE;
}

// A place at or just after at where a count can start afresh and add up with the count before
// it: not inside a UTF-8 sequence or a surrogate pair. The decoder turns a sequence broken there
// into one U+FFFD, as finish() does at the end of a piece.
qint64 freshStart(int fd, TextDecoder::Encoding encoding, qint64 at, qint64 end)
{
    uchar b[4] = {};
    const qint64 got = readFully(fd, reinterpret_cast<char*>(b), std::min<qint64>(4, end - at), at);
    if (isUtf16(encoding)) {
        const bool le = encoding == TextDecoder::Encoding::Utf16LE;
        const uchar high = le ? b[1] : b[0];
        return got >= 2 && (high & 0xFC) == 0xDC ? at + 2 : at; // a low surrogate stays behind
    }
    // After three continuation bytes no sequence is open any more.
    qint64 i = 0;
    while (i < 3 && i < got && (b[i] & 0xC0) == 0x80)
        ++i;
    return at + i;
}

// One share of a count shared among cores.
struct Share {
    qint64 from = 0;
    qint64 to = 0;
    qint64 bytes = 0;
    qint64 chars = 0;
    qint64 errorsInside = 0;
    qint64 errorsAtEnd = 0; // U+FFFD for a sequence open at the share's end
    bool failed = false;    // a read error or a stop
};

// Counts the characters of a share, or only its bytes for a code page; adds its words to the
// sample when there is one.
void countShare(int fd, std::optional<TextDecoder::Encoding> encoding, Share& share,
                CodePageSample* sample, TextSource::Watch* watch)
{
    constexpr qint64 piece = 128 * 1024; // stays in the core's own cache
    const auto buffer = std::make_unique_for_overwrite<char[]>(piece);
    TextDecoder counter(encoding.value_or(TextDecoder::Encoding::Utf8));
    for (qint64 at = share.from; at < share.to;) {
        if (watch && watch->cancel.load(std::memory_order_relaxed)) {
            share.failed = true;
            return;
        }
        const qint64 got = readFully(fd, buffer.get(), std::min(piece, share.to - at), at);
        if (got < 0) {
            share.failed = true;
            return;
        }
        if (got == 0)
            break;
        if (sample)
            sample->add(QByteArrayView(buffer.get(), got), at);
        if (encoding)
            share.chars +=
                counter.skip(QByteArrayView(buffer.get(), got), TextDecoder::noLimit).chars;
        share.bytes += got;
        at += got;
        if (watch) {
            watch->counted.fetch_add(got, std::memory_order_relaxed);
            if (watch->eachPiece)
                watch->eachPiece();
        }
    }
    share.errorsInside = counter.errorCount();
    share.errorsAtEnd = counter.finish(TextDecoder::noLimit);
    share.chars += share.errorsAtEnd;
}

std::atomic<qint64> sharedFrom{TextSource::defaultSharedCountFrom};

} // namespace

void TextSource::setSharedCountFrom(qint64 bytes)
{
    sharedFrom.store(bytes, std::memory_order_relaxed);
}

// What the opening pass found.
struct TextSource::Count {
    Stamp stamp;
    std::optional<Encoding> chosen; // by hand, instead of the guess
    qsizetype start = 0;            // bytes of the mark
    Encoding encoding = Encoding::Utf8;
    qint64 length = 0;
    qint64 total = 0;       // bytes read
    bool readError = false; // the bytes read end at an error, not at the end of the file
    bool inOrder = false;   // the shared count cannot tell; count in order
};

TextSource::TextSource() = default;

TextSource::~TextSource()
{
    close();
}

TextSource& TextSource::operator=(TextSource&& other) noexcept
{
    if (this == &other)
        return *this;
    close();
    m_fd = std::exchange(other.m_fd, -1);
    m_path = std::move(other.m_path);
    m_text = std::move(other.m_text);
    m_textPos = other.m_textPos;
    m_inMemory = std::exchange(other.m_inMemory, false);
    m_linesEndParagraphs = std::exchange(other.m_linesEndParagraphs, false);
    m_buffer = std::move(other.m_buffer);
    m_loaded = other.m_loaded;
    m_textStart = other.m_textStart;
    m_textEnd = other.m_textEnd;
    m_length = other.m_length;
    m_delivered = other.m_delivered;
    m_drained = other.m_drained;
    m_pos = other.m_pos;
    m_end = other.m_end;
    m_decoder = other.m_decoder;
    other.close();
    return *this;
}

bool TextSource::open(const QString& path, Watch* watch, std::optional<Encoding> chosen)
{
    close();
    if (path.isEmpty())
        return false;
    // Without blocking: a FIFO that took the name must not wait for a writer. Only regular
    // files are texts; directories and devices open fine as files.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_path = path;
    if (!scan(watch, chosen)) {
        close();
        return false;
    }
    return true;
}

void TextSource::openText(QString text, bool linesEndParagraphs)
{
    close();
    m_text = std::move(text);
    m_inMemory = true;
    m_linesEndParagraphs = linesEndParagraphs;
    qint64 chars = m_text.size();
    for (qsizetype i = 1; i < m_text.size(); ++i)
        if (m_text.at(i).isLowSurrogate() && m_text.at(i - 1).isHighSurrogate())
            --chars;
    m_length = chars;
}

void TextSource::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    m_text = QString();
    m_textPos = 0;
    m_inMemory = false;
    m_linesEndParagraphs = false;
    m_buffer.reset();
    m_pos = m_end = 0;
    m_loaded = m_textStart = m_textEnd = 0;
    m_length = m_delivered = 0;
    m_drained = false;
    m_decoder = TextDecoder();
}

// The one pass over the file: finds the encoding, counts the characters, and leaves the file
// positioned at the start of the text. A file that changed meanwhile is refused: its count
// would not match the bytes read later.
bool TextSource::scan(Watch* watch, std::optional<Encoding> chosen)
{
    Count count;
    const std::optional<Stamp> before = stampOf(m_fd);
    if (!before)
        return false;
    count.stamp = *before;
    count.chosen = chosen;
    if (watch)
        watch->size.store(before->size, std::memory_order_relaxed);
    m_buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    const bool shared = before->size >= sharedFrom.load(std::memory_order_relaxed) &&
                        std::thread::hardware_concurrency() > 1;
    if (!shared || !scanShared(watch, count)) {
        if (!count.inOrder && shared)
            return false;
        count = Count{*before, chosen};
        if (lseek(m_fd, 0, SEEK_SET) != 0 || !scanInOrder(watch, count))
            return false;
    }
    const std::optional<Stamp> after = stampOf(m_fd);
    const std::optional<Stamp> named = stampOf(m_path);
    if (!after || *after != *before || !named || !named->sameFile(*before) ||
        (!count.readError && count.total != before->size))
        return false;
    m_textEnd = count.total;
    m_length = count.length;
    m_loaded = m_textStart = count.start;
    return lseek(m_fd, count.start, SEEK_SET) == count.start;
}

// The encoding named by hand, else by a mark, else UTF-16 told by its bytes; nothing when it is
// to be guessed. The mark is skipped only when it is that encoding's own.
std::optional<TextDecoder::Encoding> TextSource::knownEncoding(QByteArrayView head,
                                                               const Count& count, qsizetype& start)
{
    const auto mark = TextDecoder::detectMark(head);
    const std::optional<Encoding> known = count.chosen ? count.chosen
                                          : mark       ? std::optional(mark->encoding)
                                                       : EncodingGuess::unmarkedUtf16(head);
    start = mark && mark->encoding == known ? mark->size : 0;
    return known;
}

bool TextSource::scanInOrder(Watch* watch, Count& count)
{
    char* buffer = m_buffer.get();
    qint64 got = readFully(m_fd, buffer, bufferSize);
    if (got < 0)
        return false;
    qsizetype start = 0;
    const std::optional<Encoding> known = knownEncoding(QByteArrayView(buffer, got), count, start);
    CodePageSample sample(0, count.stamp.size);
    TextDecoder counter(known.value_or(Encoding::Utf8));
    bool counting = true; // an unmarked file is walked as UTF-8 until that is out of the question
    qint64 total = got;
    qint64 counted = 0; // bytes
    qint64 chars = 0;
    qsizetype from = start;
    while (got > 0) {
        if (watch && watch->cancel.load(std::memory_order_relaxed))
            return false;
        if (!known)
            sample.add(QByteArrayView(buffer, got), total - got);
        if (counting) {
            const QByteArrayView piece(buffer + from, got - from);
            chars += counter.skip(piece, TextDecoder::noLimit).chars;
            counted += piece.size();
            counting =
                known || !EncodingGuess::clearlyNotUtf8(counter.errorCount(), counted - chars);
        }
        if (watch) {
            watch->counted.fetch_add(got, std::memory_order_relaxed);
            if (watch->eachPiece)
                watch->eachPiece();
        }
        from = 0;
        got = readFully(m_fd, buffer, bufferSize);
        // An error ends the text like the end of file.
        count.readError = got < 0;
        total += std::max<qint64>(got, 0);
    }
    const qint64 errorsInside = counter.errorCount();
    if (counting)
        chars += counter.finish(TextDecoder::noLimit);
    const qint64 errors = counter.errorCount();
    count.start = start;
    count.total = total;
    if (known ||
        (counting && EncodingGuess::isUtf8(errors, errors > errorsInside, counted - chars))) {
        m_decoder = TextDecoder(counter.encoding());
        count.length = chars;
    } else {
        // A code page: one byte, one character.
        m_decoder = TextDecoder(EncodingGuess::singleByte(sample.bytes()));
        count.length = total;
    }
    return true;
}

// The same count for a large file, its bytes after the head shared among the cores. Gives up,
// with count.inOrder set, where only the walk in order can tell: a head that is no UTF-8, an
// unmarked file with bad bytes past its head, a read error.
bool TextSource::scanShared(Watch* watch, Count& count)
{
    const qint64 size = count.stamp.size;
    char* buffer = m_buffer.get();
    const qint64 got = readFully(m_fd, buffer, bufferSize, 0);
    count.inOrder = true;
    if (got != bufferSize)
        return false;
    const QByteArrayView head(buffer, got);
    qsizetype start = 0;
    const std::optional<Encoding> known = knownEncoding(head, count, start);
    const Encoding encoding = known.value_or(Encoding::Utf8);
    TextDecoder counter(encoding);
    qint64 chars = counter.skip(head.sliced(start), TextDecoder::noLimit).chars;
    // A code page is told by its head; the rest is only read for its length.
    const bool codePage =
        known ? TextDecoder::isSingleByte(*known)
              : EncodingGuess::clearlyNotUtf8(counter.errorCount(), got - start - chars);
    if (watch)
        watch->counted.fetch_add(got, std::memory_order_relaxed);

    // The head is finished up to a fresh start, then each core counts a share from one.
    const qint64 headEnd = codePage ? got : freshStart(m_fd, encoding, got, size);
    if (headEnd > got) {
        char extra[4];
        const qint64 n = readFully(m_fd, extra, headEnd - got, got);
        chars +=
            counter.skip(QByteArrayView(extra, std::max<qint64>(n, 0)), TextDecoder::noLimit).chars;
    }
    const qint64 headErrors = counter.errorCount();
    chars += counter.finish(TextDecoder::noLimit);
    qint64 errorsInside = counter.errorCount();

    // Each share gives the sample as much as its part of the file.
    const auto sampleOf = [&](qint64 from, qint64 to) {
        return CodePageSample(from, to,
                              qsizetype(CodePageSample::defaultLimit * (to - from) / size));
    };
    CodePageSample headSample = sampleOf(0, headEnd);
    if (!known)
        headSample.add(head, 0);

    const int cores = int(std::min(8u, std::thread::hardware_concurrency()));
    std::vector<Share> shares(static_cast<std::size_t>(cores));
    qint64 at = headEnd;
    for (int k = 0; k < cores; ++k) {
        Share& s = shares[std::size_t(k)];
        s.from = at;
        qint64 to = k + 1 == cores ? size : headEnd + (size - headEnd) / cores * (k + 1);
        to -= (to - start) % 2; // UTF-16 units start at even places; harmless for UTF-8
        s.to = k + 1 == cores ? size
                              : std::max(at, codePage ? to : freshStart(m_fd, encoding, to, size));
        at = s.to;
    }
    std::vector<CodePageSample> samples;
    samples.reserve(shares.size());
    for (const Share& s : shares)
        samples.push_back(sampleOf(s.from, s.to));
    {
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < shares.size(); ++k)
            threads.emplace_back([&, k, this] {
                countShare(m_fd, codePage ? std::nullopt : std::optional(encoding), shares[k],
                           known ? nullptr : &samples[k], watch);
            });
        for (std::thread& t : threads)
            t.join();
    }
    qint64 total = headEnd;
    for (std::size_t k = 0; k < shares.size(); ++k) {
        const Share& s = shares[k];
        if (s.failed) {
            count.inOrder = !(watch && watch->cancel.load());
            return false;
        }
        total += s.bytes;
        chars += s.chars;
        errorsInside += s.errorsInside + (k + 1 < shares.size() ? s.errorsAtEnd : 0);
    }
    const qint64 errorsAtEnd = shares.back().errorsAtEnd;
    // Bad bytes past the head: whether the walk in order would have given up on UTF-8 on the
    // way depends on where they stand.
    if (!known && !codePage && errorsInside > headErrors)
        return false;
    count.inOrder = false;
    count.start = start;
    count.total = total;
    const qint64 errors = errorsInside + errorsAtEnd;
    if (!codePage &&
        (known || EncodingGuess::isUtf8(errors, errorsAtEnd > 0, total - start - chars))) {
        m_decoder = TextDecoder(encoding);
        count.length = chars;
    } else {
        QByteArray sample = headSample.bytes();
        for (const CodePageSample& s : samples)
            sample += s.bytes();
        m_decoder = TextDecoder(known ? *known : EncodingGuess::singleByte(sample));
        count.length = total;
    }
    return true;
}

bool TextSource::fill()
{
    const qint64 want = std::min<qint64>(bufferSize, m_textEnd - m_loaded);
    const qint64 got = want > 0 ? readFully(m_fd, m_buffer.get(), want) : 0;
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

bool TextSource::rewind()
{
    if (!isOpen())
        return false;
    m_delivered = 0;
    m_drained = false;
    if (m_inMemory) {
        m_textPos = 0;
        return true;
    }
    m_pos = m_end = 0;
    m_loaded = m_textStart;
    m_decoder = TextDecoder(m_decoder.encoding());
    if (lseek(m_fd, m_textStart, SEEK_SET) == m_textStart)
        return true;
    m_drained = true;
    return false;
}
