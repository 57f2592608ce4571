// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileRecord.h"

#include <QTest>

using namespace ProfileRecord;

// Checks how values are encoded into profile records and decoded again, with the expected bytes
// written out as hex. The tests go from whole records to length limits, round trips, cut or
// malformed input and conversions between value types. Encoders and decoders that can refuse give
// a result that may be empty, so a test either dereferences it or checks that it holds nothing.
// The metatype declaration lets a Value travel as a QTest data column.
Q_DECLARE_METATYPE(ProfileRecord::Value)

namespace {
QByteArray hex(const char* bytes)
{
    return QByteArray::fromHex(bytes);
}

// Pads the written-out bytes with zeros to a full record, so a comparison also proves that the
// unused tail is zero.
QByteArray record(const char* used)
{
    QByteArray r = hex(used);
    r.append(size - r.size(), '\0');
    return r;
}
} // namespace

class TestProfileRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeRecords();
    void textsAtTheirLimits_data();
    void textsAtTheirLimits();
    void taggedReadsBack_data();
    void taggedReadsBack();
    void readsBack();
    void badRecords_data();
    void badRecords();
    void cutRecords_data();
    void cutRecords();
    void conversions();
};

// The byte layouts a stored profile is made of.
void TestProfileRecord::wholeRecords()
{
    // Numbers are little-endian after a two-byte tag: 100 is 0x64, so tag 2 is followed by 64 00.
    QCOMPARE(*tagged(qint16(100)), record("02006400"));
    QCOMPARE(bareInt16(45), record("2d00"));
    QCOMPARE(*tagged(QStringLiteral("Arial")), record("08000500417269616c"));
    // A counted text has no tag, just a two-byte length: 0x00400080 is 4194432, seven digits,
    // hence 07 00 and then the digits as bytes.
    QCOMPARE(*counted(QString::number(0x00400080)), record("070034313934343332"));
    QCOMPARE(*tagged(12.5), record("05000000000000002940"));
    QCOMPARE(*tagged(qint16(1)), record("02000100"));
    QCOMPARE(*tagged(Empty{}), record("0000"));
    QCOMPARE(*tagged(qint32(0x80000008u)), record("030008000080"));
    QCOMPARE(*tagged(14.0f), record("040000006041"));
    // One byte per letter in the Cyrillic code page.
    QCOMPARE(*tagged(QStringLiteral("Анна")), record("08000400c0edede0"));
    QCOMPARE(*counted(QStringLiteral("-2147483640")), record("0b002d32313437343833363430"));
}

void TestProfileRecord::textsAtTheirLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taggedFits");
    QTest::addColumn<bool>("countedFits");
    // Tag and length take four bytes and a count alone takes two, so a 40-byte record holds 36
    // letters tagged or 38 counted.
    QTest::newRow("36") << QString(36, 'a') << true << true;
    QTest::newRow("37") << QString(37, 'a') << false << true;
    QTest::newRow("38") << QString(38, 'a') << false << true;
    QTest::newRow("39") << QString(39, 'a') << false << false;
    QTest::newRow("36 Cyrillic") << QString(36, QChar(0x0436)) << true << true;
    // One character outside the code page gets the whole text refused; it is not replaced or
    // dropped.
    QTest::newRow("no byte for it") << QStringLiteral("Ab\u4E2D") << false << false;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << false << false;
    QTest::newRow("empty") << QString() << true << true;
}

void TestProfileRecord::textsAtTheirLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, taggedFits);
    QFETCH(bool, countedFits);
    QCOMPARE(tagged(text).has_value(), taggedFits);
    QCOMPARE(counted(text).has_value(), countedFits);
    // Read back only what was encoded: dereferencing an empty result is undefined.
    if (taggedFits)
        QCOMPARE(toText(*readTagged(*tagged(text))), text);
    if (countedFits)
        QCOMPARE(*readCounted(*counted(text)), text);
}

void TestProfileRecord::taggedReadsBack_data()
{
    QTest::addColumn<Value>("value");
    QTest::newRow("empty") << Value(Empty{});
    QTest::newRow("int16") << Value(qint16(-5));
    QTest::newRow("int32") << Value(qint32(4194432));
    QTest::newRow("float") << Value(0.1f);
    QTest::newRow("double") << Value(33.333333333333336);
    QTest::newRow("text") << Value(QString("Ёж"));
    QTest::newRow("empty text") << Value(QString());
}

void TestProfileRecord::taggedReadsBack()
{
    QFETCH(Value, value);
    QCOMPARE(*readTagged(*tagged(value)), value);
}

void TestProfileRecord::readsBack()
{
    QCOMPARE(readBareInt16(bareInt16(-32768)), qint16(-32768));
    // Past the end of a file: nothing written there, so empty.
    QCOMPARE(*readTagged({}), Value(Empty{}));
    QCOMPARE(*readCounted({}), QString());
    QCOMPARE(readBareInt16({}), qint16(0));
    // Padding is never looked at.
    QByteArray r = *tagged(qint16(7));
    r[39] = '\x55';
    QCOMPARE(*readTagged(r), Value(qint16(7)));
    // A record cut after its value still holds it.
    QCOMPARE(*readTagged(r.first(4)), Value(qint16(7)));
    // Cut inside it, the missing bytes are zeros.
    QCOMPARE(*readCounted(hex("03")), QString(3, QChar(0)));
    // The length says 3 but one byte follows, so the text is "2" and two NUL characters.
    QCOMPARE(*readCounted(hex("030032")), QStringLiteral("2") + QString(2, QChar(0)));
    QCOMPARE(readBareInt16(hex("2d")), qint16(45));
    // 0x27 is 39, one more than a counted record can hold; the missing high byte of the length
    // reads as zero.
    QVERIFY(!readCounted(hex("27")));
}

void TestProfileRecord::badRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unknown tag") << record("07000100");
    QTest::newRow("tag 1") << record("0100");
    // 0x25 is 37, one over the 36 letters that fit behind tag and length.
    QTest::newRow("text longer than its record") << record("08002500");
    QTest::newRow("text longer, cut") << hex("080025");
    QTest::newRow("unknown tag, cut") << hex("09");
}

void TestProfileRecord::badRecords()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readTagged(bytes));
}

// The bytes missing from a record cut short read as zero.
void TestProfileRecord::cutRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Value>("value");
    QTest::newRow("tag only") << hex("02") << Value(qint16(0));
    QTest::newRow("int16 cut") << hex("0200") << Value(qint16(0));
    // Only the low byte fa is there; the high byte reads as zero, giving 250 and not a negative
    // number.
    QTest::newRow("int16 half") << hex("0200fa") << Value(qint16(250));
    QTest::newRow("int32 half") << hex("03000800") << Value(qint32(8));
    QTest::newRow("float cut") << hex("04000000") << Value(0.0f);
    QTest::newRow("double cut") << hex("050000000000") << Value(0.0);
    // The seven bytes present leave the top byte zero, giving 0x00e0000000000000: exponent field
    // 14, no fraction, so 2 to the power 14 - 1023 = -1009.
    QTest::newRow("double, last byte gone") << hex("0500000000000000e0") << Value(0x1p-1009);
    QTest::newRow("text, tag cut") << hex("08") << Value(QString());
    QTest::newRow("text length cut") << hex("080005") << Value(QString(5, QChar(0)));
    QTest::newRow("text cut") << hex("0800050041") << Value(QString("A") + QString(4, QChar(0)));
}

void TestProfileRecord::cutRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Value, value);
    QCOMPARE(*readTagged(bytes), value);
}

void TestProfileRecord::conversions()
{
    QCOMPARE(*toInt16(Value(Empty{})), qint16(0));
    QCOMPARE(*toInt16(Value(qint32(250))), qint16(250));
    QVERIFY(!toInt16(Value(qint32(40000))));
    // Halves go to the even neighbour: 12.5 gives 12 here and 13.5f gives 14 below.
    QCOMPARE(*toInt16(Value(12.5)), qint16(12));
    QCOMPARE(*toInt16(Value(13.5f)), qint16(14));
    QVERIFY(!toInt16(Value(QString("12"))));
    QCOMPARE(*toInt32(Value(qint16(-1))), qint32(-1));
    QVERIFY(!toInt32(Value(1e12)));
    QCOMPARE(*toFloat(Value(qint16(12))), 12.0f);
    QVERIFY(!toFloat(Value(1e300)));
    QCOMPARE(*toDouble(Value(Empty{})), 0.0);
    QCOMPARE(*toText(Value(Empty{})), QString());
    QVERIFY(!toText(Value(qint16(3))));
    QVERIFY(counted(QStringLiteral("\u20AC")).has_value()); // the euro sign has a byte
    QCOMPARE(*encode1251(QStringLiteral("\u20AC\u2116")), hex("88b9"));
    // c0 and ff are the two ends of the run from А to я; Ё and ё lie outside that run, at a8 and
    // b8.
    QCOMPARE(decode1251(hex("c0ffa8b8")), QStringLiteral("АяЁё"));
}

QTEST_APPLESS_MAIN(TestProfileRecord)
#include "TestProfileRecord.moc"
