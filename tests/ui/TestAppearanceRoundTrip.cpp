// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Appearance.h"
#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "profile/ProfileRecords.h"
#include "ui/FontCustomisation.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>

// Runs the main window twice over one profile: colours and font faces set in the first window are
// saved when it closes, and a second window logs in with those bytes and must show them again. The
// profile passes between the two windows as a plain byte array. QtTest calls initTestCase before
// the other tests, and the tests with a long family need the font it installs. One test picks
// through the lists, another sets faces directly through savedProfile, and the last has
// profileWithFace overwrite a single record, so that the login meets a name cut short.
class TestAppearanceRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void chosenLooksComeBackAtTheNextLogin_data();
    void chosenLooksComeBackAtTheNextLogin();
    void longFacesAreStoredAsFarAsTheirRecordsHold();
    void aFaceCutShortFindsItsFamily_data();
    void aFaceCutShortFindsItsFamily();

private:
    // The profile a user saved at exit with the design looks, after a face put into the
    // record, stored as the record's encoding has it.
    static QByteArray profileWithFace(const ProfileRecords::Record& record, const QString& face);
};

namespace {
// 38 characters. Cut at 36 it ends in "Test Fo", cut at 31 in "Name Te"; the tests below rely on
// both lengths being shorter than the name.
const QString longFamily = "Velorn Very Long Family Name Test Font";

// TrueType files keep their numbers high byte first, whatever the machine: 0x409 becomes the bytes
// 04 09.
QByteArray be16(quint16 v)
{
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A TrueType font with its names table replaced by one that names the family anew.
QByteArray renamed(const QByteArray& font, const QString& family)
{
    // Both readers take an offset counted from the start of the font file, not from a table.
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(font.constData() + at); };
    QByteArray records;
    QByteArray strings;
    // The ids are those of the TrueType names table: 1 is the family, 2 the style, 4 the full
    // name, 6 the PostScript name, which may hold no spaces. They stand in rising order, as the
    // table has to be sorted.
    const QList<QPair<int, QString>> names{
        {1, family}, {2, "Regular"}, {4, family}, {6, "VelornTest"}};
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text)
            utf16 += be16(c.unicode());
        // Windows, Unicode, US English
        records += be16(3) + be16(1) + be16(0x409) + be16(quint16(id)) +
                   be16(quint16(utf16.size())) + be16(quint16(strings.size()));
        // Appended after the record is written, because the record holds the place where its
        // string starts: the first string starts at 0, and with a family of 38 characters, 76
        // bytes in UTF-16, the second starts at 76.
        strings += utf16;
    }
    // The header is three 16-bit numbers: the format, the count of records and where the strings
    // begin. With four records of 12 bytes that is 6 + 48 = 54.
    const QByteArray nameTable = be16(0) + be16(quint16(names.size())) +
                                 be16(quint16(6 + records.size())) + records + strings;
    // The font starts with a header of 12 bytes, the number of tables at byte 4, followed by a
    // directory entry of 16 bytes for each table.
    const int count = u16(4);
    QByteArray head = font.left(12);
    QByteArray body;
    // No table is added or removed, so the directory keeps its length and the first table's data
    // starts right behind it.
    quint32 offset = 12 + 16 * count;
    for (int k = 0; k < count; ++k) {
        const qsizetype entry = 12 + 16 * k;
        const QByteArray tag = font.mid(entry, 4);
        // An entry holds the tag, the checksum, the offset at +8 and the length at +12. Every
        // table but the names is copied as it is.
        const QByteArray data =
            tag == "name" ? nameTable : font.mid(u32(entry + 8), u32(entry + 12));
        QByteArray padded = data;
        // Tables start on multiples of four bytes. The outer remainder keeps a table that already
        // fits from growing: 8 bytes get 0 more, 5 bytes get 3.
        padded.append((4 - padded.size() % 4) % 4, '\0');
        // The checksum is the sum of the table's big-endian 32-bit words. It is meant to wrap
        // around, which unsigned arithmetic does.
        quint32 sum = 0;
        for (qsizetype i = 0; i < padded.size(); i += 4)
            sum += qFromBigEndian<quint32>(padded.constData() + i);
        // The entry gives the length without the padding, while the running offset below counts
        // the padding too; mixing up the two would misplace all later tables.
        head += tag + be32(sum) + be32(offset) + be32(quint32(data.size()));
        body += padded;
        offset += quint32(padded.size());
    }
    return head + body;
}

// The view points into the file's own bytes, so the file must outlive it, and it must be long
// enough to hold the whole record.
QByteArrayView recordOf(const QByteArray& file, const ProfileRecords::Record& r)
{
    return QByteArrayView(file).sliced(r.offset(), ProfileRecord::size);
}

// Logs in a user without a profile, lets the caller change the form, then closes the window and
// returns what was saved. The answer is queued before closing, since the question comes up during
// the close.
QByteArray savedProfile(const std::function<void(Form1&)>& choose)
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    choose(*fx.form);
    fx.platform.answers.enqueue(Platform::AnswerYes); // to the registration
    fx.closeWindow();
    return fx.profile("Anna");
}
} // namespace

// A family whose name is longer than any record holds, installed for this run.
void TestAppearanceRoundTrip::initTestCase()
{
    QFile dejaVu("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QVERIFY2(dejaVu.open(QIODevice::ReadOnly), "DejaVu Sans (Debian package fonts-dejavu-core)");
    // A font that cannot be loaded gives the id -1, which has no families, so the comparison below
    // catches a failed load as well as a wrong name. When this method fails, QtTest runs none of
    // the tests.
    const int id = QFontDatabase::addApplicationFontFromData(renamed(dejaVu.readAll(), longFamily));
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{longFamily});
}

void TestAppearanceRoundTrip::chosenLooksComeBackAtTheNextLogin_data()
{
    QTest::addColumn<QString>("indicationFace");
    QTest::addColumn<bool>("stored");
    QTest::newRow("every face stored") << "DejaVu Sans Mono" << true;
    // No byte in the code page for it: that face alone is lost, the profile is not.
    QTest::newRow("indication face outside the code page") << "Noto Sans 中文" << false;
}

// Every colour and face chosen through the two lists, saved at exit, is back after the next
// login: the leaders from the profile, the other members through the group appliers.
void TestAppearanceRoundTrip::chosenLooksComeBackAtTheNextLogin()
{
    QFETCH(QString, indicationFace);
    QFETCH(bool, stored);
    using Pick = ScriptedPlatform::Pick;
    // Declared outside the block, because these values must outlive the first window, which is
    // gone before the second one logs in.
    QMap<QString, qint32> colours;
    QMap<QString, QString> faces;
    QMap<QString, QString> designFaces;
    QByteArray profile;
    {
        MainWindowFixture fx;
        fx.logIn("Anna");
        Form1& f = *fx.form;
        // Taken before the first pick: a face that cannot be stored is expected to fall back to
        // these.
        designFaces = Appearance::faces(f);
        fx.click(f.Frame6);
        for (int item = 0; item < f.List2->count(); ++item) {
            // Each item gets a colour of its own, 0x102030 for item 0 and 0x152331 for item 1, so
            // that two colours swapped on the way would show.
            fx.platform.picks.enqueue(Pick::colour(0x00102030 + item * 0x00050301));
            fx.clickItem(f.List2, item);
        }
        // One face for each item of the list, in the list's order; the fifth is the one that
        // changes from row to row.
        const QStringList chosenFaces{"DejaVu Serif", "Liberation Mono", "FreeSans",
                                      "Шрифт папок",  indicationFace,    "DejaVu Sans"};
        for (int item = 0; item < f.List1->count(); ++item) {
            fx.platform.picks.enqueue(Pick::face(chosenFaces[item]));
            fx.clickItem(f.List1, item);
        }
        // Nothing left over means that each click did open a picker.
        QVERIFY(fx.platform.picks.isEmpty());
        colours = Appearance::colours(f);
        faces = Appearance::faces(f);
        fx.platform.answers.enqueue(Platform::AnswerYes); // to the registration
        fx.closeWindow();
        // The question about registration is the one box of the whole run.
        QCOMPARE(fx.platform.boxes.size(), 1);
        profile = fx.profile("Anna");
    }
    MainWindowFixture fx;
    fx.putProfile("Anna", profile);
    fx.logIn("Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QMap<QString, QString> expectedFaces = faces;
    // The indications take their face from one record. When it could not be stored, these seven
    // controls have the design face again and all other faces are as chosen.
    if (!stored)
        for (const char* name :
             {"Label3", "Label6", "Label11", "Label2", "Label20", "Text2", "Text4"})
            expectedFaces[name] = designFaces[name];
    const QMap<QString, qint32> coloursAfter = Appearance::colours(*fx.form);
    for (auto it = colours.begin(); it != colours.end(); ++it)
        QVERIFY2(coloursAfter[it.key()] == it.value(), qPrintable(it.key()));
    QCOMPARE(Appearance::faces(*fx.form), expectedFaces);
}

// The whole name stays in the control, its record keeps what it holds of it, and the next
// login finds the family again.
void TestAppearanceRoundTrip::longFacesAreStoredAsFarAsTheirRecordsHold()
{
    namespace R = ProfileRecords;
    const QByteArray file = savedProfile([&](Form1& f) {
        FontCustomisation::setFace(f.Text1, longFamily);
        FontCustomisation::setFace(f.File1, longFamily);
    });
    // The record of Text1 is a tagged one and keeps 36 of the 38 characters.
    const auto text1 = ProfileRecord::readTagged(recordOf(file, R::text1Font));
    QVERIFY(text1);
    QCOMPARE(ProfileRecord::toText(*text1), std::optional<QString>(longFamily.left(36)));
    // 38 characters fit a counted record.
    QCOMPARE(ProfileRecord::readCounted(recordOf(file, R::file1Font)),
             std::optional<QString>(longFamily));
    MainWindowFixture fx;
    fx.putProfile("Anna", file);
    fx.logIn("Anna");
    // Text1 has the full name again although its record lacks the last two letters: the login
    // completed it from the installed families.
    QCOMPARE(fx.form->Text1->font().family(), longFamily);
    QCOMPARE(fx.form->File1->font().family(), longFamily);
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
}

// Starts from a complete saved profile and overwrites one record in place, so the other records
// stay where they are. A face that cannot be encoded gives an empty array, which the caller
// checks.
QByteArray TestAppearanceRoundTrip::profileWithFace(const ProfileRecords::Record& record,
                                                    const QString& face)
{
    QByteArray file = savedProfile([](Form1&) {});
    // The file list's face is stored as a counted record, the others used here as tagged ones; the
    // wrong kind would not be read back as this text.
    const auto bytes = record.number == ProfileRecords::file1Font.number
                           ? ProfileRecord::counted(face)
                           : ProfileRecord::tagged(face);
    if (!bytes)
        return {};
    file.replace(record.offset(), ProfileRecord::size, *bytes);
    return file;
}

void TestAppearanceRoundTrip::aFaceCutShortFindsItsFamily_data()
{
    namespace R = ProfileRecords;
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("control"); // that takes the record's face
    QTest::addColumn<QString>("face");
    QTest::newRow("reading field, cut at 31 by an earlier save")
        << R::text1Font.number << longFamily.left(31) << "Text1" << longFamily;
    QTest::newRow("hints, cut at 31 by an earlier save")
        << R::hintFont.number << longFamily.left(31) << "Frame6" << longFamily;
    QTest::newRow("reading field, one family begins so") << R::text1Font.number << "DejaVu Sans Mo"
                                                         << "Text1"
                                                         << "DejaVu Sans Mono";
    QTest::newRow("file list, a counted record") << R::file1Font.number << "DejaVu Math T"
                                                 << "File1"
                                                 << "DejaVu Math TeX Gyre";
    // The control is not the one the record belongs to by name: the row shows that the completed
    // face, not the cut one, reaches the group.
    QTest::newRow("hints, passed on to the group") << R::hintFont.number << "DejaVu Math"
                                                   << "Label9"
                                                   << "DejaVu Math TeX Gyre";
    QTest::newRow("indications, passed on to the group")
        << R::indicationFont.number << "DejaVu Sans M"
        << "Text4"
        << "DejaVu Sans Mono";
    // This name also begins "DejaVu Sans Mono", but a name that is itself installed is not
    // lengthened.
    QTest::newRow("an installed family stays") << R::drive1Font.number << "DejaVu Sans"
                                               << "Drive1"
                                               << "DejaVu Sans";
    QTest::newRow("a face none begins with stays") << R::dir1Font.number << "Velorn Short Family"
                                                   << "Dir1"
                                                   << "Velorn Short Family";
}

void TestAppearanceRoundTrip::aFaceCutShortFindsItsFamily()
{
    QFETCH(int, record);
    QFETCH(QString, stored);
    QFETCH(QString, control);
    QFETCH(QString, face);
    const auto& all = ProfileRecords::all;
    // The rows carry the record's number, as a plain int needs no metatype of its own; here it is
    // turned back into the record.
    const auto r = std::find_if(all.begin(), all.end(), [&](const ProfileRecords::Record& x) {
        return x.number == record;
    });
    QVERIFY(r != all.end());
    const QByteArray file = profileWithFace(*r, stored);
    QVERIFY(!file.isEmpty());
    MainWindowFixture fx;
    fx.putProfile("Anna", file);
    fx.logIn("Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QWidget* w = fx.form->findChild<QWidget*>(control);
    QVERIFY(w);
    // QFont gives back the family that was asked for, not the font the system substitutes, so this
    // holds for a family that is not installed too.
    QCOMPARE(w->font().family(), face);
    // What the login put back is what it found: the end asks nothing.
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
}

// The tests show widgets and use the font database, so they need the application object this macro
// creates.
QTEST_MAIN(TestAppearanceRoundTrip)
#include "TestAppearanceRoundTrip.moc"
