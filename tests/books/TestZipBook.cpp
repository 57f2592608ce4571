// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "books/ZipBook.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <limits>
#include <optional>

namespace {
// Every local and central header of the archive claims other sizes or another check sum.
QByteArray forged(QByteArray zip, std::optional<quint32> packed, std::optional<quint32> unpacked,
                  std::optional<quint32> crc)
{
    // In both kinds of header the check sum, packed size and unpacked size are three adjacent
    // 32-bit little-endian fields, so the place of the check sum is enough to reach the other two.
    // An empty optional leaves its field as the archive writer set it.
    const auto patch = [&](const QByteArray& signature, int crcAt) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            uchar* p = reinterpret_cast<uchar*>(zip.data() + at + crcAt);
            if (crc)
                qToLittleEndian(*crc, p);
            if (packed)
                qToLittleEndian(*packed, p + 4);
            if (unpacked)
                qToLittleEndian(*unpacked, p + 8);
        }
    };
    // In a local header the fields lie at 14, 18 and 22, in a central one at 16, 20 and 24. Both
    // must be patched, or the two headers of an entry would contradict each other.
    patch(QByteArray("PK\x03\x04", 4), 14);
    patch(QByteArray("PK\x01\x02", 4), 16);
    return zip;
}

// Bounds far below the real ones, so that a test's bomb need not unpack a GB.
constexpr ZipBook::Bounds small{16 << 20, ZipBook::maxUnpackMs};

ZipBook::Read readOnly(const QByteArray& zip, QByteArray* out = nullptr,
                       ZipBook::Bounds bounds = small)
{
    QBuffer device;
    device.setData(zip);
    device.open(QIODevice::ReadOnly);
    ZipBook book(device, bounds);
    if (!book.open())
        return ZipBook::Read::Damaged;
    QByteArray bytes;
    const ZipBook::Read r = book.readAll(QStringLiteral("a.txt"), bytes, qint64(1) << 32);
    if (out)
        *out = bytes;
    return r;
}
} // namespace

// The archive's headers are the file's word, which a hostile file gives falsely.
class TestZipBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theHeadersAreNotTrusted_data();
    void theHeadersAreNotTrusted();
    void aBookOfManyPartsKnowsEachAtOnce();
    void boundsOfAnySizeAFileClaims_data();
    void boundsOfAnySizeAFileClaims();
    void anEntryIsBoundedByBytesAndTimeNotByHowFarItPacks_data();
    void anEntryIsBoundedByBytesAndTimeNotByHowFarItPacks();
    void aBombStopsSoonPastTheFloor();
    void anOfficeDocumentOfNestedListsOpens();
};

void TestZipBook::boundsOfAnySizeAFileClaims_data()
{
    QTest::addColumn<quint64>("packed");
    QTest::addColumn<qint64>("bound");
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // Nothing packed still gets the floor as its bound, not zero.
    QTest::newRow("nothing") << quint64(0) << ZipBook::ratioFloor;
    QTest::newRow("past the floor") << quint64(1 << 20) << (qint64(1) << 20) * ZipBook::ratio;
    // The division rounds down, so multiplying back stays within qint64. One packed byte more
    // would pass the maximum, and from there on the bound stays at the maximum.
    QTest::newRow("the largest that multiplies")
        << quint64(most / ZipBook::ratio) << most / ZipBook::ratio * ZipBook::ratio;
    QTest::newRow("one more") << quint64(most / ZipBook::ratio + 1) << most;
    QTest::newRow("near 2^63") << (quint64(1) << 63) - 1 << most;
    QTest::newRow("2^64 - 1") << std::numeric_limits<quint64>::max() << most;
}

// Sizes from the file never overflow, as UBSan checks in the sanitised run.
void TestZipBook::boundsOfAnySizeAFileClaims()
{
    QFETCH(quint64, packed);
    QFETCH(qint64, bound);
    QCOMPARE(ZipBook::unpackBound(packed), bound);
}

void TestZipBook::theHeadersAreNotTrusted_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("read");
    // 40 MB of one letter pack to some 40 KB: far more than a text's ratio.
    const QByteArray bomb = BookFiles::zip({{"a.txt", QByteArray(40 << 20, 'a')}});
    // The text unpacks to 11 * 500 = 5500 bytes.
    const QByteArray text = BookFiles::zip({{"a.txt", QByteArray("some text, ").repeated(500)}});
    QTest::newRow("as it is") << text << int(ZipBook::Read::Ok);
    QTest::newRow("a bomb as it is") << bomb << int(ZipBook::Read::TooLarge);
    // A bound worked out from this claim would be wide enough to let the bomb through.
    QTest::newRow("a bomb claiming 4 GB packed")
        << forged(bomb, 0xFFFFFFF0U, std::nullopt, std::nullopt) << int(ZipBook::Read::TooLarge);
    QTest::newRow("a wrong check sum")
        << forged(text, std::nullopt, std::nullopt, 0x12345678U) << int(ZipBook::Read::Damaged);
    // The header claims 1048576 bytes where 5500 come out.
    QTest::newRow("a wrong check sum and more unpacked than there is")
        << forged(text, std::nullopt, 1U << 20, 0x12345678U) << int(ZipBook::Read::Damaged);
}

void TestZipBook::theHeadersAreNotTrusted()
{
    QFETCH(QByteArray, zip);
    QFETCH(int, read);
    QCOMPARE(int(readOnly(zip)), read);
}

void TestZipBook::aBookOfManyPartsKnowsEachAtOnce()
{
    QList<BookFiles::Entry> entries;
    // Each part holds its own number, so reading the wrong one would show.
    for (int k = 0; k < 2000; ++k)
        entries.append({QStringLiteral("part%1.xhtml").arg(k), QByteArray::number(k)});
    QBuffer device;
    device.setData(BookFiles::zip(entries));
    device.open(QIODevice::ReadOnly);
    ZipBook book(device);
    QVERIFY(book.open());
    QCOMPARE(book.names().size(), 2000);
    QVERIFY(book.has(QStringLiteral("part1999.xhtml")));
    // Names are matched with their case.
    QVERIFY(!book.has(QStringLiteral("PART1999.xhtml")));
    QByteArray bytes;
    QCOMPARE(book.readAll(QStringLiteral("part1234.xhtml"), bytes, 100), ZipBook::Read::Ok);
    QCOMPARE(bytes, QByteArray("1234"));
}

void TestZipBook::anEntryIsBoundedByBytesAndTimeNotByHowFarItPacks_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("read");
    // Packs a thousand times from its first byte on, as no text does, yet within the bounds.
    const QByteArray packsFar =
        BookFiles::zip({{"a.txt", "start", true, QByteArray(1 << 20, ' '), 12}});
    QTest::newRow("packed a thousand times, within the bytes")
        << packsFar << qint64(16 << 20) << ZipBook::maxUnpackMs << int(ZipBook::Read::Ok);
    QTest::newRow("past the bytes")
        << packsFar << qint64(8 << 20) << ZipBook::maxUnpackMs << int(ZipBook::Read::TooLarge);
    QTest::newRow("past the time")
        << packsFar << qint64(16 << 20) << qint64(0) << int(ZipBook::Read::TooLarge);
}

void TestZipBook::anEntryIsBoundedByBytesAndTimeNotByHowFarItPacks()
{
    QFETCH(QByteArray, zip);
    QFETCH(qint64, bytes);
    QFETCH(qint64, milliseconds);
    QFETCH(int, read);
    QByteArray out;
    QCOMPARE(int(readOnly(zip, &out, {bytes, milliseconds})), read);
    if (read == int(ZipBook::Read::Ok))
        QVERIFY(out.startsWith("start   ") && out.count(' ') == out.size() - 5);
}

// A MB of archive that would unpack past the GB a book's text parts may take stops soon past
// the floor: its memory stays in proportion.
void TestZipBook::aBombStopsSoonPastTheFloor()
{
    const QByteArray bomb = BookFiles::zip({{"a.txt", QByteArray(), true, QByteArray(1 << 20, ' '),
                                             (ZipBook::maxArchiveBytes >> 20) + 1}});
    QVERIFY(bomb.size() < 2 << 20);
    QBuffer device;
    device.setData(bomb);
    device.open(QIODevice::ReadOnly);
    ZipBook book(device);
    QVERIFY(book.open());
    qint64 bytes = 0;
    const ZipBook::Read read =
        book.stream(QStringLiteral("a.txt"), [&](QByteArrayView piece, bool) {
            bytes += piece.size();
            return true;
        });
    QCOMPARE(read, ZipBook::Read::TooLarge);
    QVERIFY(bytes <= 2 * ZipBook::bombFloor);
}

// pandoc's ODT of deeply nested lists: its content.xml starts with MBs of list styles that pack
// a hundred times and more, and its body follows.
void TestZipBook::anOfficeDocumentOfNestedListsOpens()
{
    QFile file(BookFiles::fixture("odt-nested-lists.odt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const BookText::Result book = BookText::readOffice(file, BookText::Format::Odt);
    QCOMPARE(book.problem, BookText::Problem::None);
    const QStringList lines = book.text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 400 * 9);
    QCOMPARE(lines.front(), QStringLiteral("Nested lists"));
    QCOMPARE(lines[1], QStringLiteral("item 0.0 with some words in it"));
    QCOMPARE(lines[8], QStringLiteral("item 0.7 with some words in it"));
    QCOMPARE(lines.back(), QStringLiteral("Paragraph 399 between the lists."));
}

QTEST_GUILESS_MAIN(TestZipBook)
#include "TestZipBook.moc"
