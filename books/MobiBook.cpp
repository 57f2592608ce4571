// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/MobiBook.h"

#include "books/EpubContents.h"
#include "books/RegularFile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <mobi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>
#include <vector>

using BookText::Problem;
using BookText::Result;

namespace {

struct MobiDataFree {
    void operator()(MOBIData* m) const { mobi_free(m); }
};
struct RawmlFree {
    void operator()(MOBIRawml* rawml) const { mobi_free_rawml(rawml); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The markup libmobi hands back, as many bytes as the text may take in UTF-8 and its tags.
constexpr size_t maxMarkupBytes = size_t(4) * BookText::maxTextChars;

constexpr qint64 palmHeader = 78;
constexpr qint64 recordEntry = 8;

quint32 be32(QByteArrayView b, qint64 at)
{
    return qFromBigEndian<quint32>(b.data() + at);
}

quint16 be16(QByteArrayView b, qint64 at)
{
    return qFromBigEndian<quint16>(b.data() + at);
}

bool startsWithName(const char* p, const char* end, QByteArrayView name)
{
    return end - p >= name.size() &&
           QByteArrayView(p, name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

// A part's markup for the HTML reading. libmobi has turned a cp1252 book's markup into UTF-8,
// but its meta element may still say windows-1252: a byte order mark comes before any
// declaration. A page break is an empty element to a Kindle, an unknown one to HTML, which
// keeps it open: each would hold the rest of the book, a level deeper for every chapter, and
// the parser's work would grow with the square of the chapters (a book of some thousands
// would be refused as too tangled). So each is closed where it stands.
QByteArray markupOf(const MOBIPart& part)
{
    static constexpr QByteArrayView pageBreak = "<mbp:pagebreak";
    static constexpr QByteArrayView pageBreakEnd = "</mbp:pagebreak>";
    const char* p = reinterpret_cast<const char*>(part.data);
    const char* const end = p + part.size;
    QByteArray html;
    html.reserve(qsizetype(part.size) + 3);
    html.append("\xEF\xBB\xBF");
    for (const char* open = p;
         (open = static_cast<const char*>(std::memchr(open, '<', size_t(end - open))));) {
        const char* after = open + pageBreak.size();
        if (!startsWithName(open, end, pageBreak) || after == end ||
            !(*after == '>' || *after == '/' || std::isspace(static_cast<unsigned char>(*after)))) {
            ++open;
            continue;
        }
        const auto* close = static_cast<const char*>(std::memchr(after, '>', size_t(end - after)));
        if (!close)
            break;
        html.append(p, close + 1 - p);
        p = open = close + 1;
        if (!startsWithName(p, end, pageBreakEnd))
            html.append(pageBreakEnd);
    }
    html.append(p, end - p);
    return html;
}

} // namespace

qint64 MobiBook::textBound(qint64 size)
{
    return 16 * size + 64 * 1024;
}

bool MobiBook::headersFit(QByteArrayView head, qint64 size)
{
    if (head.size() < palmHeader)
        return false;
    const qint64 records = be16(head, palmHeader - 2);
    const qint64 table = palmHeader + recordEntry * records;
    if (records == 0 || table > size || table > head.size())
        return false;
    // libmobi takes a record's size as the next one's offset less its own: an offset out of
    // order makes it some 4 GB.
    qint64 previous = table;
    for (qint64 i = 0; i < records; ++i) {
        const qint64 offset = be32(head, palmHeader + recordEntry * i);
        if (offset < previous || offset >= size)
            return false;
        previous = offset;
    }
    const qint64 record0 = be32(head, palmHeader);
    const qint64 record0End = records > 1 ? be32(head, palmHeader + recordEntry) : size;
    constexpr qint64 palmDoc = 16;
    if (record0End - record0 < palmDoc)
        return false;
    if (record0 + palmDoc > head.size())
        return true; // a record 0 past the start read: libmobi's own checks hold
    const qint64 textLength = be32(head, record0 + 4);
    const qint64 textRecords = be16(head, record0 + 8);
    const qint64 recordSize = be16(head, record0 + 10);
    // Each text record is a record of the file, and it unpacks to at most the larger of the
    // size claimed and the 8 KiB libmobi allows old books.
    const qint64 claimed = std::max(textLength, textRecords * std::max<qint64>(recordSize, 8192));
    return textRecords < records && claimed <= textBound(size);
}

Result MobiBook::read(const QString& path, const BookText::Hooks& hooks)
{
    const auto cancelled = [&hooks] { return hooks.cancelled && hooks.cancelled(); };
    QFile opened;
    if (const Problem problem = RegularFile::open(opened, path, maxFileBytes);
        problem != Problem::None)
        return failed(problem);
    // Checked before libmobi allocates what they claim.
    const QByteArray head = opened.read(palmHeader + recordEntry * 65535 + 64 * 1024);
    const qint64 fileSize = opened.size();
    if (!headersFit(head, fileSize))
        return failed(Problem::Damaged);
    // libmobi reads the very file checked, from its start.
    const int fd = ::dup(opened.handle());
    const std::unique_ptr<std::FILE, FileClose> file(fd < 0 ? nullptr : ::fdopen(fd, "rb"));
    if (!file) {
        if (fd >= 0)
            ::close(fd);
        return failed(Problem::CannotOpen);
    }
    std::rewind(file.get());
    std::unique_ptr<MOBIData, MobiDataFree> m(mobi_init());
    if (!m)
        return failed(Problem::TooLarge);
    const MOBI_RET loaded = mobi_load_file(m.get(), file.get());
    if (loaded == MOBI_MALLOC_FAILED)
        return failed(Problem::TooLarge);
    // A book with DRM loads; only its text records are locked.
    if (loaded == MOBI_FILE_ENCRYPTED || (loaded == MOBI_SUCCESS && mobi_is_encrypted(m.get())))
        return failed(Problem::Encrypted);
    if (loaded != MOBI_SUCCESS || !mobi_exists_mobiheader(m.get()))
        return failed(Problem::Damaged);
    const size_t textBytes = mobi_get_text_maxsize(m.get());
    if (textBytes == MOBI_NOTSET)
        return failed(Problem::Damaged);
    if (textBytes > maxMarkupBytes)
        return failed(Problem::TooLarge);
    // The KF8 part of a joint book has a record 0 of its own, read only now.
    if (qint64(textBytes) > textBound(fileSize))
        return failed(Problem::Damaged);
    if (cancelled())
        return failed(Problem::Cancelled);

    std::unique_ptr<MOBIRawml, RawmlFree> rawml(mobi_init_rawml(m.get()));
    if (!rawml)
        return failed(Problem::TooLarge);
    // The table of contents and the links libmobi makes of it (an NCX as an EPUB's, pointing to
    // the ids it gives the parts' elements), not a dictionary's index.
    const MOBI_RET parsed = mobi_parse_rawml_opt(rawml.get(), m.get(), true, false, true);
    if (parsed == MOBI_MALLOC_FAILED)
        return failed(Problem::TooLarge);
    if (parsed != MOBI_SUCCESS)
        return failed(Problem::Damaged);

    // The parts copied out, so that libmobi's records and its own copies of the text are given
    // back before the parser builds its tree.
    std::vector<QByteArray> parts;
    QStringList names; // as the NCX names them
    for (const MOBIPart* part = rawml->markup; part; part = part->next) {
        if (part->type != T_HTML)
            continue;
        if (qint64(part->size) > BookText::maxHtmlBytes)
            return failed(Problem::TooLarge);
        parts.push_back(markupOf(*part));
        names.append(QStringLiteral("part%1.html").arg(part->uid, 5, 10, QChar(u'0')));
    }
    if (parts.empty())
        return failed(rawml->markup || rawml->flow ? Problem::NoText : Problem::Damaged);
    QList<EpubContents::Target> table;
    for (const MOBIPart* part = rawml->resources; part; part = part->next)
        if (part->type == T_NCX && qint64(part->size) <= BookText::maxHtmlBytes) {
            table = EpubContents::ofNcx(
                QByteArray(reinterpret_cast<const char*>(part->data), qsizetype(part->size)));
            break;
        }
    rawml.reset();
    m.reset();
    // The ids each part is asked for, and where each part starts.
    QHash<QString, QSet<QByteArray>> wanted;
    for (const EpubContents::Target& t : std::as_const(table))
        if (const qsizetype hash = t.href.indexOf(u'#'); hash >= 0)
            wanted[t.href.left(hash)].insert(t.href.sliced(hash + 1).toUtf8());
    QHash<QString, qint64> starts;
    QHash<QString, QHash<QByteArray, qint64>> places;

    Result book;
    const auto total = qint64(parts.size());
    qint64 done = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        QByteArray& html = parts[i];
        if (cancelled())
            return failed(Problem::Cancelled);
        const QString& name = names[qsizetype(i)];
        starts.insert(name, book.text.size());
        Result r = BookText::readKindleHtml(html, table.isEmpty() ? QSet<QByteArray>()
                                                                  : wanted.value(name, {"-"}));
        html = QByteArray();
        if (r.problem == Problem::TooLarge)
            return failed(Problem::TooLarge);
        if (r.ok()) {
            if (book.text.size() + r.text.size() > BookText::maxTextChars)
                return failed(Problem::TooLarge);
            for (BookText::ContentsEntry& e : r.contents) {
                e.offset += book.text.size();
                if (table.isEmpty())
                    book.contents.append(std::move(e));
                else
                    places[name].insert(e.title.toUtf8(), e.offset);
            }
            book.text += r.text;
            if (!book.text.endsWith(u'\n'))
                book.text += u'\n';
        }
        ++done;
        if (hooks.progress)
            hooks.progress(done, total);
    }
    if (cancelled())
        return failed(Problem::Cancelled);
    if (book.text.isEmpty())
        return failed(Problem::NoText);
    book.text.squeeze();
    // The NCX's entries where they point, a part's start for a place it does not have; else the
    // headings.
    qint64 last = 0;
    for (const EpubContents::Target& t : std::as_const(table)) {
        const qsizetype hash = t.href.indexOf(u'#');
        const QString name = hash < 0 ? t.href : t.href.left(hash);
        const auto start = starts.constFind(name);
        if (start == starts.cend())
            continue;
        qint64 at =
            hash < 0 ? *start : places.value(name).value(t.href.sliced(hash + 1).toUtf8(), *start);
        // libmobi names only the part of an entry whose place has no id: within a part already
        // entered it stands where its title does next, if it does in that part.
        if (at < last) {
            const QString title = t.title.simplified();
            const qsizetype found = title.isEmpty() ? -1 : book.text.indexOf(title, last);
            const qsizetype index = names.indexOf(name);
            const qint64 end =
                index + 1 < names.size() ? starts.value(names[index + 1]) : book.text.size();
            if (found < 0 || found >= end)
                continue;
            at = found;
        }
        book.contents.append({t.level, t.title, at});
        last = at;
    }
    BookText::tidy(book.contents, book.text.size());
    return book;
}
