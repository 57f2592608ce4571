// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"

#include "books/BookMarkup.h"
#include "books/HtmlPart.h"
#include "books/MarkdownText.h"
#include "books/OfficeText.h"
#include "books/ZipBook.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace BookText {

namespace {

// The package's own files are small; a larger one is no book's.
constexpr qint64 maxPackageBytes = 16 * 1024 * 1024;
// A part read as HTML is held whole, with its tree: a chapter is far smaller.
constexpr qint64 maxHtmlPartBytes = 64 * 1024 * 1024;
// An office document's body is its markup and text together: a long book's, not more.
constexpr qint64 maxOfficeBodyBytes = 512 * 1024 * 1024;

Result failed(Problem problem, const QString& where = QString())
{
    Result r;
    r.problem = problem;
    r.where = where;
    return r;
}

Result finished(Result r)
{
    const bool anyText =
        std::any_of(r.text.cbegin(), r.text.cend(), [](QChar c) { return !c.isSpace(); });
    if (!anyText)
        return failed(Problem::NoText);
    r.text.squeeze();
    return r;
}

Problem problemOf(const BookMarkup& markup)
{
    if (markup.tooLarge())
        return Problem::TooLarge;
    if (markup.unknownEncoding())
        return Problem::UnknownEncoding;
    return Problem::DamagedMarkup;
}

Problem problemOf(const Fb2Markup& markup)
{
    return markup.notFictionBook() ? Problem::NotABook
                                   : problemOf(static_cast<const BookMarkup&>(markup));
}

Problem problemOf(ZipBook::Read read)
{
    switch (read) {
    case ZipBook::Read::Missing: return Problem::MissingPart;
    case ZipBook::Read::TooLarge: return Problem::TooLarge;
    case ZipBook::Read::PasswordProtected: return Problem::PasswordProtected;
    default: return Problem::DamagedArchive;
    }
}

qint64 reserveFor(qint64 hint)
{
    return std::clamp<qint64>(hint, 0, maxTextChars + 1);
}

// A path inside the archive from a reference relative to a folder of it.
QString resolve(const QString& folder, const QString& href)
{
    QString path = QUrl::fromPercentEncoding(href.section(u'#', 0, 0).toUtf8());
    if (!folder.isEmpty() && !path.startsWith(u'/'))
        path = folder + u'/' + path;
    path = QDir::cleanPath(path);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

struct Package {
    QString folder;
    QHash<QString, std::pair<QString, QString>> manifest; // id -> path, media type
    QStringList spine;                                    // ids of the linear items
};

bool readPackage(const QByteArray& xml, const QString& path, Package& package)
{
    package.folder = folderOf(path);
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == u"item")
            package.manifest.insert(
                a.value(QStringLiteral("id")).toString(),
                {resolve(package.folder, a.value(QStringLiteral("href")).toString()),
                 a.value(QStringLiteral("media-type")).toString()});
        else if (r.name() == u"itemref" && a.value(QStringLiteral("linear")) != u"no")
            package.spine << a.value(QStringLiteral("idref")).toString();
    }
    return !r.hasError();
}

} // namespace

Format formatOf(const QString& fileName)
{
    if (fileName.endsWith(u".fb2", Qt::CaseInsensitive))
        return Format::Fb2;
    if (fileName.endsWith(u".fb2.zip", Qt::CaseInsensitive))
        return Format::ZippedFb2;
    if (fileName.endsWith(u".epub", Qt::CaseInsensitive))
        return Format::Epub;
    if (fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        return Format::Pdf;
    for (const char16_t* page : {u".html", u".htm", u".xhtml"})
        if (fileName.endsWith(page, Qt::CaseInsensitive))
            return Format::Html;
    if (fileName.endsWith(u".docx", Qt::CaseInsensitive))
        return Format::Docx;
    if (fileName.endsWith(u".odt", Qt::CaseInsensitive))
        return Format::Odt;
    for (const char16_t* markdown : {u".md", u".markdown"})
        if (fileName.endsWith(markdown, Qt::CaseInsensitive))
            return Format::Markdown;
    for (const char16_t* kindle : {u".mobi", u".azw", u".azw3"})
        if (fileName.endsWith(kindle, Qt::CaseInsensitive))
            return Format::Mobi;
    for (const char16_t* djvu : {u".djvu", u".djv"})
        if (fileName.endsWith(djvu, Qt::CaseInsensitive))
            return Format::Djvu;
    if (fileName.endsWith(u".rtf", Qt::CaseInsensitive))
        return Format::Rtf;
    return Format::PlainText;
}

bool isBook(const QString& fileName)
{
    return formatOf(fileName) != Format::PlainText;
}

QString shownName(const QString& fileName)
{
    switch (formatOf(fileName)) {
    case Format::Fb2: return fileName.chopped(4);
    case Format::ZippedFb2: return fileName.chopped(8);
    case Format::Epub: return fileName.chopped(5);
    case Format::Pdf: return fileName.chopped(4);
    case Format::Html:
    case Format::Markdown:
    case Format::Docx:
    case Format::Odt:
    case Format::Mobi:
    case Format::Djvu:
    case Format::Rtf: return fileName.left(fileName.lastIndexOf(u'.'));
    case Format::PlainText: break;
    }
    return fileName.left(fileName.size() - 4);
}

namespace {

// The book's file as the readers see it, asking the hooks at every piece: a reading given up
// fails there, whatever reader is at work (the markup's, the archive's, its inflating).
class WatchedFile final : public QIODevice {
public:
    WatchedFile(const QString& path, const Hooks& hooks) : m_file(path), m_hooks(hooks) {}
    bool openFile()
    {
        return m_file.open(QIODevice::ReadOnly) &&
               QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool cancelled() const { return m_hooks.cancelled && m_hooks.cancelled(); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_file.seek(pos); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (cancelled())
            return -1;
        const qint64 got = m_file.read(data, max);
        // The bytes taken so far, not the place: an archive is read from its end first.
        m_taken += std::max<qint64>(got, 0);
        if (m_hooks.progress)
            m_hooks.progress(std::min(m_taken, m_file.size()), m_file.size());
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile m_file;
    const Hooks& m_hooks;
    qint64 m_taken = 0;
};

} // namespace

Result read(const QString& path, const Hooks& hooks)
{
    WatchedFile file(path, hooks);
    const Format format = formatOf(path);
    if (format == Format::PlainText || format == Format::Pdf || !file.openFile())
        return failed(Problem::CannotOpen);
    Result r = [&] {
        switch (format) {
        case Format::Fb2: return readFb2(file, file.size());
        case Format::Docx:
        case Format::Odt: return readOffice(file, format);
        case Format::Html:
        case Format::Markdown: {
            const QByteArray bytes = file.read(maxHtmlBytes + 1);
            if (bytes.size() > maxHtmlBytes)
                return failed(Problem::TooLarge);
            return format == Format::Html ? readHtml(bytes) : readMarkdown(bytes);
        }
        case Format::ZippedFb2: return readZippedFb2(file);
        case Format::Epub: return readEpub(file);
        default: return failed(Problem::CannotOpen);
        }
    }();
    return file.cancelled() ? failed(Problem::Cancelled) : r;
}

Result readFb2(QIODevice& device, qint64 sizeHint, qint64 blockSize)
{
    Result r;
    // At most a character a byte: the reserve is never too small, and pages never written
    // cost no memory.
    r.text.reserve(reserveFor(sizeHint));
    Fb2Markup markup(r.text, maxTextChars);
    QByteArray block(std::max<qint64>(blockSize, 1), Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(block.data(), block.size());
        if (got < 0)
            return failed(Problem::CannotOpen);
        if (!markup.read(QByteArrayView(block.constData(), got), got == 0))
            return failed(problemOf(markup));
        if (got == 0)
            break;
    }
    return finished(std::move(r));
}

Result readZippedFb2(QIODevice& device)
{
    ZipBook zip(device);
    if (!zip.open())
        return failed(Problem::DamagedArchive);
    QStringList books;
    for (const QString& name : zip.names())
        if (name.endsWith(u".fb2", Qt::CaseInsensitive))
            books << name;
    if (books.size() != 1)
        return failed(Problem::NotABook);
    Result r;
    r.text.reserve(reserveFor(zip.sizeHint(books.front())));
    Fb2Markup markup(r.text, maxTextChars);
    const ZipBook::Read read = zip.stream(
        books.front(), [&](QByteArrayView piece, bool last) { return markup.read(piece, last); });
    if (read == ZipBook::Read::Stopped)
        return failed(problemOf(markup));
    if (read != ZipBook::Read::Ok)
        return failed(problemOf(read));
    return finished(std::move(r));
}

Result readEpub(QIODevice& device)
{
    ZipBook zip(device);
    if (!zip.open())
        return failed(Problem::DamagedArchive);
    const QString containerPath = QStringLiteral("META-INF/container.xml");
    QByteArray xml;
    ZipBook::Read read = zip.readAll(containerPath, xml, maxPackageBytes);
    if (read == ZipBook::Read::Missing)
        return failed(Problem::NoPackage);
    if (read != ZipBook::Read::Ok)
        return failed(problemOf(read), containerPath);
    QString packagePath;
    {
        QXmlStreamReader r(xml);
        while (!r.atEnd() && packagePath.isEmpty())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"rootfile")
                packagePath = resolve(QString(),
                                      r.attributes().value(QStringLiteral("full-path")).toString());
        if (r.hasError())
            return failed(Problem::DamagedMarkup, containerPath);
    }
    if (packagePath.isEmpty())
        return failed(Problem::NoPackage);
    read = zip.readAll(packagePath, xml, maxPackageBytes);
    if (read != ZipBook::Read::Ok)
        return failed(read == ZipBook::Read::Missing ? Problem::NoPackage : problemOf(read),
                      packagePath);
    Package package;
    if (!readPackage(xml, packagePath, package))
        return failed(Problem::DamagedMarkup, packagePath);

    // Parts named in encryption.xml cannot be read without the key; fonts obfuscated by the
    // same file do not matter to the text.
    QSet<QString> encrypted;
    const QString encryptionPath = QStringLiteral("META-INF/encryption.xml");
    if (zip.has(encryptionPath)) {
        read = zip.readAll(encryptionPath, xml, maxPackageBytes);
        if (read != ZipBook::Read::Ok)
            return failed(problemOf(read), encryptionPath);
        QXmlStreamReader r(xml);
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"CipherReference")
                // In any letter case: a part named so is no text, whichever file it means.
                encrypted << resolve(QString(),
                                     r.attributes().value(QStringLiteral("URI")).toString())
                                 .toLower();
        if (r.hasError())
            return failed(Problem::DamagedMarkup, encryptionPath);
    }

    QStringList parts;
    QSet<QString> named; // a file the spine names again, by another fragment or id, is read once
    qint64 hint = 0;
    for (const QString& id : package.spine) {
        const auto item = package.manifest.constFind(id);
        if (item == package.manifest.cend())
            return failed(Problem::MissingPart, id);
        const auto& [path, mediaType] = *item;
        if (encrypted.contains(path.toLower()))
            return failed(Problem::Encrypted);
        if (!zip.has(path))
            return failed(Problem::MissingPart, path);
        // A picture or other non-text part in the reading order has no text to give.
        if (!mediaType.isEmpty() && mediaType != u"application/xhtml+xml" &&
            mediaType != u"text/html")
            continue;
        if (named.contains(path))
            continue;
        named << path;
        parts << path;
        hint += zip.sizeHint(path);
    }

    Result r;
    r.text.reserve(reserveFor(hint));
    QString damaged; // the first part read as HTML, for the message when none gave text
    for (const QString& path : parts) {
        const qsizetype before = r.text.size();
        XhtmlMarkup markup(r.text, maxTextChars);
        read = zip.stream(
            path, [&](QByteArrayView piece, bool last) { return markup.read(piece, last); });
        const Problem problem = read == ZipBook::Read::Stopped ? problemOf(markup) : Problem::None;
        if (problem == Problem::DamagedMarkup || problem == Problem::UnknownEncoding) {
            // Not XML, or in an encoding Qt does not know: read again as a browser reads it
            // (in UTF-8, for the latter). One too large or too tangled for that keeps what
            // came before its fault.
            if (damaged.isEmpty())
                damaged = path;
            QByteArray bytes;
            read = zip.readAll(path, bytes, maxHtmlPartBytes);
            if (read != ZipBook::Read::Ok && read != ZipBook::Read::TooLarge)
                return failed(problemOf(read), path);
            const HtmlPart html(read == ZipBook::Read::Ok ? QByteArrayView(bytes) : "");
            if (read == ZipBook::Read::TooLarge || html.tooTangled()) {
                markup.finishPart();
                continue;
            }
            r.text.truncate(before);
            XhtmlMarkup tree(r.text, maxTextChars);
            if (!html.read(tree))
                return failed(Problem::TooLarge, path);
            continue;
        }
        if (read == ZipBook::Read::Stopped)
            return failed(problemOf(markup), path);
        if (read != ZipBook::Read::Ok)
            return failed(problemOf(read), path);
        markup.finishPart();
    }
    Result book = finished(std::move(r));
    if (book.problem == Problem::NoText && !damaged.isEmpty())
        return failed(Problem::DamagedMarkup, damaged);
    return book;
}

Result readOffice(QIODevice& device, Format format)
{
    ZipBook zip(device);
    if (!zip.open())
        return failed(Problem::DamagedArchive);
    const OfficeText::Kind kind =
        format == Format::Docx ? OfficeText::Kind::Docx : OfficeText::Kind::Odt;
    const QString body = QString::fromLatin1(OfficeText::bodyPart(kind));
    QByteArray xml;
    const ZipBook::Read read = zip.readAll(body, xml, maxOfficeBodyBytes);
    if (read == ZipBook::Read::Missing)
        return failed(Problem::NotABook);
    if (read != ZipBook::Read::Ok)
        return failed(problemOf(read), body);
    std::optional<QString> text = OfficeText::read(xml, kind, maxTextChars);
    if (!text)
        return failed(Problem::DamagedMarkup, body);
    Result r;
    r.text = std::move(*text);
    return finished(std::move(r));
}

Result readMarkdown(QByteArrayView utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    std::optional<QString> text = MarkdownText::read(utf8, maxTextChars);
    if (!text)
        return failed(Problem::TooLarge);
    Result r;
    r.text = std::move(*text);
    return finished(std::move(r));
}

Result readHtml(QByteArrayView bytes)
{
    Result r;
    const HtmlPart html(bytes);
    if (html.tooTangled())
        return failed(Problem::TooLarge);
    XhtmlMarkup markup(r.text, maxTextChars);
    markup.leaveOutNavigation();
    if (!html.read(markup))
        return failed(Problem::TooLarge);
    return finished(std::move(r));
}

} // namespace BookText
