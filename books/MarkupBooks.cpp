// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"

#include "books/BookMarkup.h"
#include "books/EpubContents.h"
#include "books/HtmlPart.h"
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

Problem problemOf(const BookMarkup& markup)
{
    if (markup.tooDeep())
        return Problem::TooDeep;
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

// The package's own files through Qt's reader, which keeps every open element: one nested
// deeper than a book's is refused before it costs many times its size.
class PackageXml {
public:
    explicit PackageXml(const QByteArray& xml) : m_r(xml) {}
    QXmlStreamReader& reader() { return m_r; }
    // The next start element; false at the end or at a fault.
    bool nextStart()
    {
        while (!m_r.atEnd()) {
            const QXmlStreamReader::TokenType t = m_r.readNext();
            if (t == QXmlStreamReader::EndElement)
                --m_depth;
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (++m_depth > maxDepth) {
                m_tooDeep = true;
                m_r.raiseError(QStringLiteral("nested too deep"));
                return false;
            }
            return true;
        }
        return false;
    }
    bool failed() const { return m_r.hasError(); }
    Problem problem() const { return m_tooDeep ? Problem::TooDeep : Problem::DamagedMarkup; }

private:
    QXmlStreamReader m_r;
    int m_depth = 0;
    bool m_tooDeep = false;
};

struct Package {
    QString folder;
    QHash<QString, std::pair<QString, QString>> manifest; // id -> path, media type
    QStringList spine;                                    // ids of the linear items
    QString navigation;                                   // the EPUB 3 navigation document's path
    QString ncx;                                          // the NCX's path
};

Problem readPackage(const QByteArray& xml, const QString& path, Package& package)
{
    package.folder = folderOf(path);
    PackageXml x(xml);
    QXmlStreamReader& r = x.reader();
    QString ncxId;
    QString anyNcx;
    while (x.nextStart()) {
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == u"item") {
            const QString item =
                resolve(package.folder, a.value(QStringLiteral("href")).toString());
            const QString type = a.value(QStringLiteral("media-type")).toString();
            package.manifest.insert(a.value(QStringLiteral("id")).toString(), {item, type});
            if (package.navigation.isEmpty() &&
                a.value(QStringLiteral("properties")).split(u' ').contains(u"nav"))
                package.navigation = item;
            if (anyNcx.isEmpty() && type == u"application/x-dtbncx+xml")
                anyNcx = item;
        } else if (r.name() == u"spine") {
            ncxId = a.value(QStringLiteral("toc")).toString();
        } else if (r.name() == u"itemref" && a.value(QStringLiteral("linear")) != u"no") {
            package.spine << a.value(QStringLiteral("idref")).toString();
        }
    }
    package.ncx = package.manifest.value(ncxId).first;
    if (package.ncx.isEmpty())
        package.ncx = anyNcx;
    return x.failed() ? x.problem() : Problem::None;
}

// An entry of the book's table, at the part and the element it points to.
struct Pointer {
    int level;
    QString title;
    QString path;
    QByteArray id; // empty for the part's start
};

// The navigation document's table, or else the NCX's; none when neither reads.
QList<Pointer> tableOf(ZipBook& zip, const Package& package)
{
    QList<Pointer> out;
    for (const QString& path : {package.navigation, package.ncx}) {
        QByteArray xml;
        if (path.isEmpty() || zip.readAll(path, xml, maxPackageBytes) != ZipBook::Read::Ok)
            continue;
        const QList<EpubContents::Target> targets =
            path == package.navigation ? EpubContents::ofNavigation(xml) : EpubContents::ofNcx(xml);
        const QString folder = folderOf(path);
        for (const EpubContents::Target& t : targets) {
            const qsizetype hash = t.href.indexOf(u'#');
            const QByteArray id =
                hash < 0 ? QByteArray()
                         : QUrl::fromPercentEncoding(t.href.sliced(hash + 1).toUtf8()).toUtf8();
            out.append({t.level, t.title, resolve(folder, t.href), id});
        }
        if (!out.isEmpty())
            break;
    }
    return out;
}

// Some makers write the table's references relative to the wrong folder: a reference to no
// part of the reading order points to the part of its file name when only one has that name.
void pointToParts(QList<Pointer>& table, const QStringList& parts)
{
    const auto fileName = [](const QString& path) {
        return path.sliced(path.lastIndexOf(u'/') + 1);
    };
    const QSet<QString> known(parts.cbegin(), parts.cend());
    QHash<QString, QString> byName;
    for (const QString& part : parts) {
        const QString name = fileName(part);
        byName.insert(name, byName.contains(name) ? QString() : part);
    }
    for (Pointer& p : table)
        if (!known.contains(p.path))
            if (const QString part = byName.value(fileName(p.path)); !part.isEmpty())
                p.path = part;
}

// Where each part starts in the text and where the elements the table points to are.
struct Places {
    QHash<QString, qint64> parts;
    QHash<QString, QHash<QByteArray, qint64>> elements;
};

Contents contentsOf(const QList<Pointer>& table, const Places& places)
{
    Contents out;
    for (const Pointer& p : table) {
        const auto part = places.parts.constFind(p.path);
        if (part == places.parts.cend())
            continue; // a part the reading order leaves out
        out.append({p.level, p.title, places.elements.value(p.path).value(p.id, *part)});
    }
    return out;
}

} // namespace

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
    r.contents = markup.contents();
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
    r.contents = markup.contents();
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
        PackageXml x(xml);
        while (packagePath.isEmpty() && x.nextStart())
            if (x.reader().name() == u"rootfile")
                packagePath =
                    resolve(QString(),
                            x.reader().attributes().value(QStringLiteral("full-path")).toString());
        if (x.failed())
            return failed(x.problem(), containerPath);
    }
    if (packagePath.isEmpty())
        return failed(Problem::NoPackage);
    read = zip.readAll(packagePath, xml, maxPackageBytes);
    if (read != ZipBook::Read::Ok)
        return failed(read == ZipBook::Read::Missing ? Problem::NoPackage : problemOf(read),
                      packagePath);
    Package package;
    if (const Problem problem = readPackage(xml, packagePath, package); problem != Problem::None)
        return failed(problem, packagePath);

    // Parts named in encryption.xml cannot be read without the key; fonts obfuscated by the
    // same file do not matter to the text.
    QSet<QString> encrypted;
    const QString encryptionPath = QStringLiteral("META-INF/encryption.xml");
    if (zip.has(encryptionPath)) {
        read = zip.readAll(encryptionPath, xml, maxPackageBytes);
        if (read != ZipBook::Read::Ok)
            return failed(problemOf(read), encryptionPath);
        PackageXml x(xml);
        while (x.nextStart())
            if (x.reader().name() == u"CipherReference")
                // In any letter case: a part named so is no text, whichever file it means.
                encrypted << resolve(
                                 QString(),
                                 x.reader().attributes().value(QStringLiteral("URI")).toString())
                                 .toLower();
        if (x.failed())
            return failed(x.problem(), encryptionPath);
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

    QList<Pointer> table = tableOf(zip, package);
    pointToParts(table, parts);
    QHash<QString, QSet<QByteArray>> wanted;
    for (const Pointer& p : table)
        if (!p.id.isEmpty())
            wanted[p.path].insert(p.id);
    Places places;

    Result r;
    r.text.reserve(reserveFor(hint));
    QString damaged; // the first part read as HTML, for the message when none gave text
    for (const QString& path : parts) {
        const qsizetype before = r.text.size();
        places.parts.insert(path, before);
        XhtmlMarkup markup(r.text, maxTextChars);
        markup.findPlaces(wanted.value(path));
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
                places.elements.insert(path, markup.places());
                continue;
            }
            r.text.truncate(before);
            XhtmlMarkup tree(r.text, maxTextChars);
            tree.findPlaces(wanted.value(path));
            if (!html.read(tree))
                return failed(Problem::TooLarge, path);
            places.elements.insert(path, tree.places());
            continue;
        }
        if (read == ZipBook::Read::Stopped)
            return failed(problemOf(markup), path);
        if (read != ZipBook::Read::Ok)
            return failed(problemOf(read), path);
        markup.finishPart();
        places.elements.insert(path, markup.places());
    }
    r.contents = contentsOf(table, places);
    Result book = finished(std::move(r));
    if (book.problem == Problem::NoText && !damaged.isEmpty())
        return failed(Problem::DamagedMarkup, damaged);
    return book;
}

} // namespace BookText
