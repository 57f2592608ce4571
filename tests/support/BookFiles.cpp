// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QUrl>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <zlib.h>

namespace BookFiles {

namespace {

// Builds FB2, XHTML and EPUB documents in memory, packs entries into zip archives and reads
// ready-made books from the test data folder. epub() turns its package texts and parts into a list
// of entries for zip(), which writes them in order into a buffer. Entries with copies go through
// writeBomb(), which passes one zlib stream through deflated() several times, so those calls must
// keep their order. An archive or entry that cannot be opened ends the program through qFatal.
QByteArray deflated(z_stream& z, QByteArrayView bytes, int flush)
{
    QByteArray out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    // A chunk filled to its end may leave output waiting in zlib, so the loop runs until one has
    // room left: 150000 packed bytes come out as 65536, 65536 and 18928.
    do {
        char chunk[64 * 1024];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        deflate(&z, flush);
        out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
    } while (z.avail_out == 0 || z.avail_in > 0);
    return out;
}

// The entry's bytes, its filler repeated, deflated: after a full flush the packer starts
// afresh, so the filler packs the same each time and is packed twice only.
void writeBomb(QuaZip& archive, const Entry& e)
{
    z_stream z{};
    // Negative window bits give raw deflate, as a zip entry needs; a zlib checksum at the end
    // would cover only the data really fed in, not the copies pasted below.
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("zlib");
    // A full flush also ends on a byte boundary, so the packed pieces can be joined and repeated
    // as plain byte arrays.
    QByteArray packed = deflated(z, e.bytes, Z_FULL_FLUSH);
    const QByteArray first = deflated(z, e.filler, Z_FULL_FLUSH);
    const QByteArray again = deflated(z, e.filler, Z_FULL_FLUSH);
    if (deflated(z, e.filler, Z_FULL_FLUSH) != again)
        qFatal("the filler packs otherwise each time");
    packed += first;
    // The loop adds the second copy up to the last but one, and the line after it the last: copies
    // = 5 gives first, then again three times, then once more.
    for (qint64 k = 2; k < e.copies; ++k)
        packed += again;
    if (e.copies > 1)
        packed += again;
    packed += deflated(z, {}, Z_FINISH);
    deflateEnd(&z);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(e.bytes.constData()), uInt(e.bytes.size()));
    const uLong one =
        crc32(0, reinterpret_cast<const Bytef*>(e.filler.constData()), uInt(e.filler.size()));
    // Joins the checksums from their values and the filler's length alone, so the unpacked data is
    // never built.
    for (qint64 k = 0; k < e.copies; ++k)
        crc = crc32_combine(crc, one, e.filler.size());
    QuaZipNewInfo info(e.name);
    info.uncompressedSize = quint64(e.bytes.size()) + quint64(e.filler.size()) * quint64(e.copies);
    QuaZipFile file(&archive);
    // The last argument asks for raw writing: the packed bytes go in as they are, so the size and
    // checksum given here must describe the unpacked data. 100 bytes and 1000 copies of a 1000000
    // byte filler declare 1000000100.
    if (!file.open(QIODevice::WriteOnly, info, nullptr, quint32(crc), Z_DEFLATED, 9, true))
        qFatal("cannot add to a zip archive");
    file.write(packed);
    file.close();
}

} // namespace

QByteArray zip(const QList<Entry>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip archive(&buffer);
        if (!archive.open(QuaZip::mdCreate))
            qFatal("cannot create a zip archive");
        for (const Entry& e : entries) {
            // Bombs are deflated whatever the entry's deflated flag says; with no copies the
            // filler is ignored.
            if (e.copies > 0) {
                writeBomb(archive, e);
                continue;
            }
            QuaZipFile file(&archive);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.name), nullptr, 0,
                           e.deflated ? Z_DEFLATED : 0, e.deflated ? 6 : 0))
                qFatal("cannot add to a zip archive");
            file.write(e.bytes);
            file.close();
        }
        // Closing writes the central directory, so it must come before the buffer's data is taken.
        archive.close();
    }
    return buffer.data();
}

QByteArray fb2(const QString& body, const QByteArray& encoding, const QString& rest)
{
    // One arg() call fills all the places in a single pass, so a "%1" inside the body stays as
    // text. Body and rest go in unescaped, as XML.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                       "<FictionBook xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\" "
                       "xmlns:l=\"http://www.w3.org/1999/xlink\">\n"
                       "<description><title-info><book-title>Description title</book-title>"
                       "<annotation><p>Annotation text</p></annotation></title-info>"
                       "</description>\n<body>%2</body>\n%3</FictionBook>\n")
            .arg(QString::fromLatin1(encoding), body, rest);
    QStringEncoder encoder(encoding.constData());
    if (!encoder.isValid())
        qFatal("no such encoding");
    return encoder.encode(xml);
}

QByteArray xhtml(const QString& body, const QString& title)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                          "<head><title>%1</title><style>p { margin: 0 }</style></head>\n"
                          "<body>%2</body>\n</html>\n")
        .arg(title, body)
        .toUtf8();
}

QByteArray epub(const QList<Part>& parts, const QStringList& spine, int version,
                const QList<Entry>& extra, const QByteArray& toc)
{
    QString manifest;
    for (const Part& p : parts)
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"/>\n")
                        .arg(p.id, p.path, p.mediaType);
    QString itemrefs;
    for (const QString& id : spine) {
        // An id that no part has still gets an itemref, and counts as linear.
        bool linear = true;
        for (const Part& p : parts)
            if (p.id == id)
                linear = p.linear;
        itemrefs += QStringLiteral("<itemref idref=\"%1\"%2/>\n")
                        .arg(id, linear ? QString() : QStringLiteral(" linear=\"no\""));
    }
    // The EPUB container format wants mimetype first and stored, hence the false; zip() keeps this
    // order.
    QList<Entry> entries{{"mimetype", "application/epub+zip", false},
                         {"META-INF/container.xml",
                          "<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
                          "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
                          "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
                          "media-type=\"application/oebps-package+xml\"/></rootfiles>"
                          "</container>\n"}};
    QString tocAttribute;
    if (version == 2) {
        manifest += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n";
        tocAttribute = QStringLiteral(" toc=\"ncx\"");
        // Only a null toc brings in the default; an empty one that is not null is written as an
        // empty file. The default links to c1.xhtml whatever the parts are called.
        entries.append(Entry{
            "OEBPS/toc.ncx",
            !toc.isNull()
                ? toc
                : "<?xml version=\"1.0\"?>\n<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\""
                  " version=\"2005-1\"><navMap><navPoint id=\"n1\"><navLabel><text>Table "
                  "entry</text></navLabel><content src=\"c1.xhtml\"/></navPoint></navMap>"
                  "</ncx>\n"});
    } else {
        manifest += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
                    "properties=\"nav\"/>\n";
        entries.append(Entry{
            "OEBPS/nav.xhtml",
            !toc.isNull()
                ? toc
                : xhtml(
                      "<nav epub:type=\"toc\" xmlns:epub=\"http://www.idpf.org/2007/ops\"><ol><li>"
                      "<a href=\"c1.xhtml\">Table entry</a></li></ol></nav>")});
    }
    const QString opf =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"%1\" "
                       "unique-identifier=\"id\"><metadata "
                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Metadata "
                       "title</dc:title><dc:identifier id=\"id\">urn:x</dc:identifier>"
                       "</metadata>\n<manifest>\n%2</manifest>\n<spine%3>\n%4</spine>\n"
                       "</package>\n")
            .arg(version == 2 ? "2.0" : "3.0", manifest, tocAttribute, itemrefs);
    entries.append(Entry{"OEBPS/content.opf", opf.toUtf8()});
    // A part with null bytes stays in the manifest but gets no entry, which makes a missing file.
    // The manifest keeps the path's percent escapes and the entry's name has them decoded:
    // a%20b.xhtml is stored as "OEBPS/a b.xhtml".
    for (const Part& p : parts)
        if (!p.xhtml.isNull())
            entries.append(Entry{"OEBPS/" + QUrl::fromPercentEncoding(p.path.toUtf8()), p.xhtml,
                                 true, p.filler, p.copies});
    entries.append(extra);
    return zip(entries);
}

QString fixture(const char* name)
{
    return QStringLiteral(VELORN_TEST_DATA "/") + QLatin1String(name);
}

QByteArray bytesOf(const char* name)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace BookFiles
