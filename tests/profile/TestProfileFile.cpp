// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredProfile.h"

#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

using namespace ProfileRecord;

namespace {
// Whether a record of the file is written the way the table says.
bool holdsItsEncoding(const QByteArray& file, const R::Record& r)
{
    // The file must reach the end of the record, because sliced() requires a range inside the
    // array. The caller checks the full length first.
    const QByteArrayView bytes = QByteArrayView(file).sliced(r.offset(), size);
    // This runs for counted and bare records too, which carry no tag; their cases below ignore the
    // result.
    const auto value = readTagged(bytes);
    switch (r.encoding) {
    case R::Encoding::Int16: return value && std::holds_alternative<qint16>(*value);
    case R::Encoding::Int32: return value && std::holds_alternative<qint32>(*value);
    case R::Encoding::Float: return value && std::holds_alternative<float>(*value);
    case R::Encoding::Double: return value && std::holds_alternative<double>(*value);
    case R::Encoding::Text: return value && std::holds_alternative<QString>(*value);
    case R::Encoding::Counted: return readCounted(bytes).has_value();
    // A bare integer has nothing to recognise it by: whatever its two bytes hold is a number.
    case R::Encoding::BareInt16: return true;
    }
    // Reached only by a value outside the listed encodings. With no default label above, a
    // compiler that checks switches can point out an encoding added later.
    return false;
}
} // namespace

// Slots build their own MainWindowFixture, so window state does not pass from one to the next, and
// a _data slot feeds its rows to the slot of the same name. The usual path is to put bytes under a
// name, log in, act on the form, and compare both the AppState and the bytes on disk.
// ProfileFile::beforeReplace outlives a fixture, so the slot that sets it must also clear it.
class TestProfileFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void putsBackEveryValue();
    void writesBackTheSameBytes();
    void everySettingRoundTrips_data();
    void everySettingRoundTrips();
    void newUserGetsACompleteFile();
    void readFailures_data();
    void readFailures();
    void updateSettings_data();
    void updateSettings();
    void readingInformation();
    void clipboardKeepsThePlaceInTheLastFile_data();
    void clipboardKeepsThePlaceInTheLastFile();
    void staleCopiesOfTheSaveAreRemoved();
    void namesAreFileNames();
    void unusableNamesTouchNothing_data();
    void unusableNamesTouchNothing();
    void crashBeforeReplaceKeepsTheOldFile();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();
};

void TestProfileFile::putsBackEveryValue()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", Stored().bytes());
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    QVERIFY(!f.st.isNewUser);
    QVERIFY(fx.hasProfile("Anna"));
    const ProfileSettings s = ProfileSettings::capture(f, f.session);
    QCOMPARE(s.text1Back, 0x00E0E0E0);
    QCOMPARE(s.text1Text, 0x00000080);
    QCOMPARE(s.formBack, 0x00F0FFF0);
    QCOMPARE(s.drive1Back, 0x00FFC0C0);
    QCOMPARE(s.dir1Back, 0x00C0FFC0);
    QCOMPARE(s.file1Back, 0x00C0C0FF);
    QCOMPARE(s.fixedInterval, 250);
    QCOMPARE(s.randomInterval, 400);
    QCOMPARE(s.text1Size, 14.0f);
    QCOMPARE(s.fixedSymbols, 60);
    QCOMPARE(s.hintColour, 255);
    QCOMPARE(s.randomSymbols, 40);
    QCOMPARE(s.hintFont, QStringLiteral("DejaVu Sans"));
    QCOMPARE(s.text1Font, QStringLiteral("DejaVu Serif"));
    QCOMPARE(s.drive1Font, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(s.dir1Font, QStringLiteral("Liberation Sans"));
    QCOMPARE(s.file1Font, QStringLiteral("Noto Sans"));
    QCOMPARE(s.drive1Text, 0x000000FF);
    QCOMPARE(s.dir1Text, 0x0000FF00);
    QCOMPARE(s.file1Text, -2147483640);
    QCOMPARE(s.indicationColour, 0x00008000);
    QCOMPARE(s.indicationFont, QStringLiteral("DejaVu Sans Condensed"));
    QVERIFY(s == f.profile.loadedSettings());
    QCOMPARE(f.HScroll1->value(), 250);
    QCOMPARE(f.HScroll2->value(), 60);
    QCOMPARE(f.st.savedFileName, QStringLiteral("book.txt"));
    QCOMPARE(f.st.lastFileName, std::optional<QString>("book.txt"));
    QCOMPARE(f.st.savedPercent, 12.5);
    for (int k = 0; k < 9; ++k)
        QVERIFY2(f.st.updateChecks[k] == (R::updateChecks[k].number % 2 == 1),
                 R::updateChecks[k].holds);
    // The groups follow their leading controls.
    QCOMPARE(f.Frame4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.Label9->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.Label6->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    QCOMPARE(f.Frame6->palette().color(QPalette::Window), QColor(0xF0, 0xFF, 0xF0));
    QCOMPARE(f.Label4->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f.Label2->font().family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(f.File1->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::WindowText));
}

// A login followed at once by a write must give the same file. Equal bytes mean that each value
// kept its encoding too: 14.0 goes back as a float, 60 without a tag, and 255 as counted text.
void TestProfileFile::writesBackTheSameBytes()
{
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    logInAs(fx, "Anna");
    fx.form->profile.DataRecordWrite();
    // 33 records of 40 bytes. Checking the length first makes a missing or extra record show as
    // such, not as a long difference in bytes.
    QCOMPARE(fx.profile("Anna").size(), 1320);
    QCOMPARE(fx.profile("Anna"), stored);
}

void TestProfileFile::everySettingRoundTrips_data()
{
    QTest::addColumn<int>("entry");
    // The rows come from the table itself, so a setting added there is tested with no change here,
    // as long as Stored holds a value for it that differs from the design.
    for (std::size_t k = 0; k < settingsTable.size(); ++k)
        QTest::newRow(settingsTable[k].record.holds) << int(k);
}

// Each setting alone: the stored record put back into the window of a new user is read off
// again as the same bytes, and no other setting moves.
void TestProfileFile::everySettingRoundTrips()
{
    QFETCH(int, entry);
    const ProfileSetting& setting = settingsTable[std::size_t(entry)];
    MainWindowFixture fx;
    // No file was put under the name, so the window keeps its design values, the base for the
    // comparisons below.
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    const ProfileSettings design = ProfileSettings::capture(f, f.session);
    const QByteArray stored = Stored().bytes().mid(setting.record.offset(), size);
    // Guards the test itself: if the stored record equalled the design, a putBack that did nothing
    // would pass.
    QVERIFY(setting.bytes(design) != stored);

    // Applies the one record directly, without a file, so no other record can hide or cause a
    // change.
    QVERIFY(setting.putBack({f, f.session}, stored));
    const ProfileSettings after = ProfileSettings::capture(f, f.session);
    // The optional is compared as a whole, so a value that cannot be encoded fails the check and
    // is never dereferenced.
    QCOMPARE(setting.bytes(after), std::optional<QByteArray>(stored));
    QVERIFY(!setting.same(after, design));
    QVERIFY(after != design);
    // Catches a setting that writes into a neighbour's control or is compared through the wrong
    // member.
    for (const ProfileSetting& other : settingsTable) {
        if (other.record.number != setting.record.number)
            QVERIFY2(other.same(after, design), other.record.holds);
    }
}

void TestProfileFile::newUserGetsACompleteFile()
{
    MainWindowFixture first;
    logInAs(first, "Anna");
    QVERIFY(first.form->st.isNewUser);
    first.form->st.updateChecks[1] = true;
    first.form->profile.DataRecordWrite();
    const QByteArray file = first.profile("Anna");
    QCOMPARE(file.size(), 1320);
    QCOMPARE(file.mid(R::fixedInterval.offset(), 4), QByteArray::fromHex("02006400")); // 100 ms
    QCOMPARE(file.mid(R::fixedSymbols.offset(), 2), QByteArray::fromHex("2d00"));      // 45 symbols
    // Nothing read yet.
    QCOMPARE(file.mid(R::readingInformation.offset(), R::readingInformation.length()),
             QByteArray(80, '\0'));
    QCOMPARE(file.mid(R::updateChecks[1].offset(), 4), QByteArray::fromHex("02000100"));
    for (const R::Record& r : R::all) {
        if (r.number != R::lastFileName.number && r.number != R::savedPercent.number)
            QVERIFY2(holdsItsEncoding(file, r), r.holds);
    }

    MainWindowFixture second;
    second.putProfile("Anna", file);
    logInAs(second, "Anna");
    QVERIFY(!second.form->st.isNewUser);
    QVERIFY(ProfileSettings::capture(*second.form, second.form->session) ==
            first.form->profile.loadedSettings());
    QVERIFY(!second.form->st.lastFileName.has_value());
    QVERIFY(second.form->st.updateChecks[1]);
}

// The rows give what the window shows after a good or a bad file. Values applied before a failure
// stay: a bad record 8 leaves 250 from record 7, while the second interval, the font size and the
// symbols keep the design's 300, 12.0 and 45. The checked values do not all follow record order,
// as a bad record 1 still lets every one of them through.
void TestProfileFile::readFailures_data()
{
    QTest::addColumn<QByteArray>("file"); // a null array: no file at all
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("fixedInterval");
    QTest::addColumn<int>("randomInterval");
    QTest::addColumn<float>("fontSize");
    QTest::addColumn<int>("fixedSymbols");
    QTest::addColumn<qint32>("hintColour");
    QTest::addColumn<QString>("savedFileName");

    const qint32 design = 0x00400080;
    const QByteArray full = Stored().bytes();
    QTest::newRow("no file") << QByteArray() << false << 100 << 300 << 12.0f << 45 << design << "";
    // Unlike QByteArray(), this array is empty but not null, so readFailures does put a file of 0
    // bytes on disk.
    QTest::newRow("empty file") << QByteArray("") << false << 100 << 300 << 12.0f << 45 << design
                                << "";
    QTest::newRow("record 7 holds 0") << Stored().with(R::fixedInterval, *tagged(qint16(0))).bytes()
                                      << false << 100 << 300 << 12.0f << 45 << design << "";
    // Good reading information cannot save a file whose 22 settings are zeros, and its book name
    // is not taken over either.
    QTest::newRow("only records 23 and 24")
        << QByteArray(R::readingInformation.offset(), '\0') +
               full.mid(R::readingInformation.offset(), R::readingInformation.length())
        << false << 100 << 300 << 12.0f << 45 << design << "";
    // The record stands for its number, 22, so the file ends after 880 bytes. That is still a
    // profile: the settings are complete, and the absent reading information counts as none.
    QTest::newRow("22 records") << Stored().bytes(R::indicationFont) << true << 250 << 400 << 14.0f
                                << 60 << 255 << "";
    QTest::newRow("record 11 empty") << Stored().with(R::hintColour, *counted("")).bytes() << false
                                     << 250 << 400 << 14.0f << 60 << design << "";
    QTest::newRow("record 11 no number") << Stored().with(R::hintColour, *counted("red")).bytes()
                                         << false << 250 << 400 << 14.0f << 60 << design << "";
    // The text would convert to 400, but the type in the tag decides, so it is refused.
    QTest::newRow("text where a number belongs")
        << Stored().with(R::randomInterval, *tagged(QStringLiteral("400"))).bytes() << false << 250
        << 300 << 12.0f << 45 << design << "";
    // The three bytes are padded to a whole record by with(), so the tag 0x0009 is the fault and
    // not the length. Record 11 was already applied, hence the 255.
    QTest::newRow("unknown tag")
        << Stored().with(R::drive1Text, QByteArray::fromHex("0900ff")).bytes() << false << 250
        << 400 << 14.0f << 60 << 255 << "";
    // The missing bytes of a record cut short are zeros: a percent of 0.
    QTest::newRow("cut inside record 24") << full.left(R::savedPercent.offset() + 6) << true << 250
                                          << 400 << 14.0f << 60 << 255 << "book.txt";
    // The longest text a tagged record holds: 2 bytes of tag, 2 of length and 36 of text make 40.
    QTest::newRow("font name of 36")
        << Stored().with(R::hintFont, *tagged(QString(36, 'F'))).bytes() << true << 250 << 400
        << 14.0f << 60 << 255 << "book.txt";
    // Built by hand: the tag 0x0008, a length of 0x25, which is 37, and 36 letters. The record is
    // exactly full, and its length claims one byte more than is left in it.
    QTest::newRow("file name of 37")
        << Stored()
               .with(R::lastFileName, QByteArray::fromHex("08002500") + QByteArray(36, 'b'))
               .bytes()
        << false << 250 << 400 << 14.0f << 60 << 255 << "";
    QTest::newRow("system colour in record 20")
        << Stored().with(R::file1Text, *counted("-2147483640")).bytes() << true << 250 << 400
        << 14.0f << 60 << 255 << "book.txt";
    // The top byte is neither 0 for a plain colour nor 0x80 for a system colour. All values
    // checked here are still applied, yet the profile as a whole is refused.
    QTest::newRow("no colour in record 1")
        << Stored().with(R::text1Back, *tagged(qint32(0x7F000000))).bytes() << false << 250 << 400
        << 14.0f << 60 << 255 << "book.txt";
    // 6000 is a valid 16-bit integer with the right tag, so only the check of the range can refuse
    // it.
    QTest::newRow("interval beyond the time bar")
        << Stored().with(R::fixedInterval, *tagged(qint16(6000))).bytes() << false << 100 << 300
        << 12.0f << 45 << design << "";
    // The two intervals are in place before the size is refused; the symbols of record 10 are not
    // reached and stay at 45.
    QTest::newRow("font size of 0") << Stored().with(R::text1Size, *tagged(0.0f)).bytes() << false
                                    << 250 << 400 << 12.0f << 45 << design << "";
}

void TestProfileFile::readFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loaded);
    QFETCH(int, fixedInterval);
    QFETCH(int, randomInterval);
    QFETCH(float, fontSize);
    QFETCH(int, fixedSymbols);
    QFETCH(qint32, hintColour);
    QFETCH(QString, savedFileName);

    MainWindowFixture fx;
    // A null array means that the user has no file, so nothing may be created here.
    if (!file.isNull())
        fx.putProfile("Anna", file);
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    QCOMPARE(f.st.isNewUser, !loaded);
    // A refused file is removed during the login, so the file is there afterwards exactly when it
    // was loaded.
    QCOMPARE(fx.hasProfile("Anna"), loaded);
    QCOMPARE(f.session.interval(false), fixedInterval);
    // The bar and the session hold the interval separately and must agree, also after a load that
    // stopped halfway.
    QCOMPARE(f.HScroll1->value(), fixedInterval);
    QCOMPARE(f.session.interval(true), randomInterval);
    // pointSizeF() gives a double, and QCOMPARE needs the same type on both sides.
    QCOMPARE(float(f.Text1->font().pointSizeF()), fontSize);
    QCOMPARE(f.session.symbols(false), fixedSymbols);
    QCOMPARE(ControlColours::textColour(f.Frame1), hintColour);
    QCOMPARE(f.st.savedFileName, savedFileName);
    // The login goes on to the reading field whatever the file held.
    QVERIFY(f.st.loggedIn);
    QVERIFY(f.Text1->isReadOnly());
    // A damaged file is dropped without telling the user.
    QVERIFY(fx.platform.boxes.isEmpty());
}

// Only 1 switches a check on. The other values, even the empty tag, count as off and do not make
// the profile unreadable.
void TestProfileFile::updateSettings_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << *tagged(qint16(1)) << true;
    QTest::newRow("0") << *tagged(qint16(0)) << false;
    QTest::newRow("-1") << *tagged(qint16(-1)) << false;
    QTest::newRow("empty") << *tagged(Empty{}) << false;
}

void TestProfileFile::updateSettings()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, on);
    MainWindowFixture fx;
    // Stored has this check on, so the rows that expect off show that the replaced record was
    // really read.
    fx.putProfile("Anna", Stored().with(R::updateChecks[0], record).bytes());
    logInAs(fx, "Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QCOMPARE(fx.form->st.updateChecks[0], on);
}

// RecordReadInformation may touch the name and the percent only. The steps build on each other:
// each expects the file as the step before left it.
void TestProfileFile::readingInformation()
{
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    f.st.lastFileName = QStringLiteral("Война и мир.txt");
    // Passing the current count of characters back changes the percent and nothing else.
    f.session.setProgress(33.5, f.session.charsRead());
    f.profile.RecordReadInformation();
    QByteArray file = fx.profile("Anna");
    QCOMPARE(file.mid(R::lastFileName.offset(), size), *tagged(QStringLiteral("Война и мир.txt")));
    QCOMPARE(file.mid(R::savedPercent.offset(), size), *tagged(33.5));
    // The copy in memory has to follow the file.
    QCOMPARE(f.st.savedPercent, 33.5);
    // The settings stand at the front of the file, so the part before the reading information must
    // be byte for byte what was stored.
    QCOMPARE(file.left(R::settingsGroup.length()), stored.left(R::settingsGroup.length()));

    // A name too long for its record keeps both records as they were.
    f.st.lastFileName = QString(37, 'x');
    f.session.setProgress(80, f.session.charsRead());
    f.profile.RecordReadInformation();
    QCOMPARE(fx.profile("Anna"), file);
    // With 36 characters the name fits again, and the 80 that was held back together with the long
    // name is now written.
    f.st.lastFileName = QString(36, 'x');
    f.profile.RecordReadInformation();
    QCOMPARE(fx.profile("Anna").mid(R::savedPercent.offset(), size), *tagged(80.0));

    // No file chosen since the login and none stored: the empty tag.
    f.st.lastFileName.reset();
    f.profile.RecordReadInformation();
    QCOMPARE(fx.profile("Anna").mid(R::lastFileName.offset(), size), *tagged(Empty{}));
}

namespace {
// What is read after the book. It goes through the data table as an int and is cast back in the
// test.
enum class Afterwards { ClipboardPartly, ClipboardToItsEnd, AnotherFile };

// Loads the text from the scripted clipboard, starts reading it and moves on by the given number
// of ticks. A failed check returns from this helper only, and the calling test carries on.
void readClipboard(MainWindowFixture& fx, const QString& text, int ticks)
{
    Form1& f = *fx.form;
    if (f.Label14->isHidden())
        fx.click(f.Frame3); // the label sits in the file panel
    fx.platform.clipboard = text;
    fx.click(f.Label14);
    QVERIFY(f.session.isClipboard());
    fx.click(f.Label9);
    fx.tick(ticks);
}
} // namespace

void TestProfileFile::clipboardKeepsThePlaceInTheLastFile_data()
{
    QTest::addColumn<bool>("bookThisRun");
    QTest::addColumn<int>("afterwards");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("percent");
    const auto partly = int(Afterwards::ClipboardPartly);
    // The book gets two ticks of 1 % each, hence 2.0. The 50 % read of the clipboard's text must
    // not replace it.
    QTest::newRow("book, then half the clipboard") << true << partly << "book.txt" << 2.0;
    QTest::newRow("book, then the whole clipboard")
        << true << int(Afterwards::ClipboardToItsEnd) << "book.txt" << 2.0;
    // The stored place is the last file's as long as no file is chosen.
    QTest::newRow("only the clipboard") << false << partly << "book.txt" << 12.5;
    // The new file takes over both records, with three ticks of 1 % each.
    QTest::newRow("a file chosen after the clipboard")
        << true << int(Afterwards::AnotherFile) << "other.txt" << 3.0;
}

// Reading the clipboard's text leaves records 23 and 24 to the last text file: its name and
// how much of it was read, so the next run offers to continue that file where it stood.
void TestProfileFile::clipboardKeepsThePlaceInTheLastFile()
{
    QFETCH(bool, bookThisRun);
    QFETCH(int, afterwards);
    QFETCH(QString, name);
    QFETCH(double, percent);
    MainWindowFixture fx;
    fx.putProfile("Anna", Stored().bytes()); // book.txt, 12.5 % read
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    QVERIFY(!f.st.isNewUser);
    f.HScroll1->setValue(5000); // the real timer stays out of the way
    // 45 symbols a chunk: a text of 4500 characters goes on by 1 % a tick.
    const QByteArray text = QByteArray("word ").repeated(900);
    f.HScroll2->setValue(45);
    fx.writeText("book.txt", text);
    // Another book: one of the same bytes would be the same, and offer its place.
    fx.writeText("other.txt", QByteArray("text ").repeated(900));
    if (bookThisRun) {
        fx.chooseText("book.txt");
        fx.platform.answers.enqueue(Platform::AnswerNo); // not where it stood last time
        fx.click(f.Label9);
        fx.tick(2);
    }
    const QString clipboard = QString("word ").repeated(90); // 10 % a tick
    if (Afterwards(afterwards) == Afterwards::ClipboardToItsEnd) {
        readClipboard(fx, clipboard, 11);
        QVERIFY(f.session.ended());
    } else {
        readClipboard(fx, clipboard, 5);
        QCOMPARE(f.session.percentRead(), 50.0);
    }
    if (Afterwards(afterwards) == Afterwards::AnotherFile) {
        fx.chooseText("other.txt");
        fx.click(f.Label9);
        fx.tick(3);
    }
    if (ProfileSettings::capture(f, f.session) != f.profile.loadedSettings())
        fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    const QByteArray file = fx.profile("Anna");
    QCOMPARE(file.mid(R::lastFileName.offset(), size), *tagged(name));
    QCOMPARE(file.mid(R::savedPercent.offset(), size), *tagged(percent));
}

// A save killed between its steps leaves its copy beside the profile. The next save of that
// user removes such copies, and nothing else: not another user's, not a name that only
// looks alike, nothing that is not a regular file.
void TestProfileFile::staleCopiesOfTheSaveAreRemoved()
{
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    const QDir data(fx.dataDir());

    // Where the save's copy has a name from the start, it is one of those.
    {
        // Opens a real save on the profile to compare the name Qt gives its copy with the pattern
        // isSaveCopyName accepts. If the two drifted apart, leftovers would stay for good.
        QSaveFile save(fx.profilePath("Anna"));
        QVERIFY(save.open(QIODevice::WriteOnly));
        const QStringList copies =
            data.entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Anna.dat."));
        // None is a valid result too, where the system lets a temporary file exist without a name.
        QVERIFY(copies.size() <= 1);
        if (!copies.isEmpty())
            QVERIFY2(ProfileFile::isSaveCopyName(copies.first(), "Anna.dat"),
                     qPrintable(copies.first()));
        // Gives the save up, so the stored profile is not replaced by the empty copy.
        save.cancelWriting();
    }

    // A failed check inside the lambda leaves the lambda only, not the test.
    const auto put = [&](const QString& name) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("left"), qint64(4));
    };
    // The profile's file name, a dot and six ASCII letters of either case: the form of a leftover
    // copy.
    const QStringList stale{"Anna.dat.AbcdEf", "Anna.dat.zzzzzz", "Anna.dat.QWERTY"};
    for (const QString& name : stale)
        put(name);
    // Each name misses the pattern somewhere: five letters or seven, a hyphen, a space, a digit, a
    // letter outside ASCII, another separator, another user, or something before or after it.
    const QStringList kept{"Anna.dat.AbcdE",  "Anna.dat.AbcdEfg", "Anna.dat.ab-cde",
                           "Anna.dat.ab cde", "Anna.dat.Ab3dEf",  "Anna.dat.Abcdéf",
                           "Anna.datXAbcdEf", "anna.dat.AbcdEf",  "Bob.dat.AbcdEf",
                           ".dat.AbcdEf",     "xAnna.dat.AbcdEf", "Anna.dat.AbcdEf.txt"};
    for (const QString& name : kept)
        put(name);
    // Folder, LinkAa and FifoAa have six fitting letters each, so only their type keeps them from
    // being removed. The link leads to a regular file, so a check that followed it would be
    // fooled.
    QVERIFY(data.mkdir("Anna.dat.Folder"));
    QVERIFY(QFile::link(data.filePath("Bob.dat.AbcdEf"), data.filePath("Anna.dat.LinkAa")));
    QCOMPARE(::mkfifo(QFile::encodeName(data.filePath("Anna.dat.FifoAa")).constData(), 0600), 0);
    // System is needed to list the FIFO. entryList sorts by name, so this list can be compared
    // with the one taken after the exit.
    const QStringList others =
        data.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    logInAs(fx, "Anna");
    QVERIFY(!fx.form->st.isNewUser);
    fx.closeWindow(); // nothing changed: the update settings are saved without a question
    QCOMPARE(fx.platform.boxes.size(), 0);

    QStringList left = others;
    for (const QString& name : stale)
        left.removeOne(name);
    // removeOne passes over a name it does not find. The count makes sure that every stale copy
    // had been listed before the exit.
    QCOMPARE(left.size(), others.size() - stale.size());
    QCOMPARE(data.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             left);
    // The profile was saved again on the way, and with nothing changed its bytes are the same.
    QCOMPARE(fx.profile("Anna"), stored);
}

// The name typed is the name of the file as it stands: not trimmed, with no spaces unified and not
// limited to ASCII. Each block has its own fixture and thus an empty home folder.
void TestProfileFile::namesAreFileNames()
{
    {
        MainWindowFixture fx;
        logInAs(fx, "Anna ");
        fx.platform.answers.enqueue(Platform::AnswerYes);
        fx.closeWindow(); // registers
        QVERIFY(fx.hasProfile("Anna "));
        QVERIFY(!fx.hasProfile("Anna"));
        QCOMPARE(fx.platform.boxes.size(), 1);
        // The question puts two spaces on either side of the name; the third one after it is the
        // name's own.
        QVERIFY(fx.platform.boxes[0].text.contains("<<<  Anna   >>>"));
    }
    {
        MainWindowFixture fx;
        fx.putProfile("Anna ", Stored().bytes());
        // The reverse case: a file for the name with a space does not serve the name without it,
        // and is left in place.
        logInAs(fx, "Anna");
        QVERIFY(fx.form->st.isNewUser);
        QVERIFY(fx.hasProfile("Anna "));
    }
    {
        MainWindowFixture fx;
        logInAs(fx, "");
        fx.platform.answers.enqueue(Platform::AnswerYes);
        fx.closeWindow();
        // The name of this file begins with a dot, so the list shows it only because filesUnder
        // asks for hidden files as well.
        QCOMPARE(filesUnder(fx.platform.home.path()), QStringList{fx.dataDir() + ".dat"});
    }
    {
        // Typed with a no-break space, the name is not the one with a plain space.
        MainWindowFixture fx;
        fx.putProfile("Anna Petrova", Stored().bytes());
        fx.logIn(QStringLiteral("Anna\u00A0Petrova"));
        QCOMPARE(fx.form->st.userName, QStringLiteral("Anna\u00A0Petrova"));
        QVERIFY(fx.form->st.isNewUser);
        fx.platform.answers.enqueue(Platform::AnswerYes);
        fx.closeWindow();
        // Registering the new name must not write over the profile of the similar one.
        QCOMPARE(fx.profile("Anna Petrova"), Stored().bytes());
        QVERIFY(fx.hasProfile(QStringLiteral("Anna\u00A0Petrova")));
    }
    {
        MainWindowFixture fx;
        fx.putProfile("Анна", Stored().bytes());
        logInAs(fx, "Анна");
        QVERIFY(!fx.form->st.isNewUser);
        // 250 comes from the file; a user without one would have 100.
        QCOMPARE(fx.form->session.interval(false), 250);
    }
}

// Each decoy is a whole profile placed where the name would lead if it were simply joined to the
// folder and ".dat". For "../x" that is x.dat, one level above the data folder.
void TestProfileFile::unusableNamesTouchNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy"); // where the name would lead, from the data home
    QTest::newRow("up and out") << "../x"
                                << "x.dat";
    QTest::newRow("slash") << "a/b"
                           << "Velorn/a/b.dat";
    QTest::newRow("backslash") << "a\\b"
                               << "Velorn/a\\b.dat";
    QTest::newRow("line break") << "Anna\n"
                                << "Velorn/Anna\n.dat";
    QTest::newRow("tab") << "An\tna"
                         << "Velorn/An\tna.dat";
    // A path handed on as a C string would end at the NUL and could reach the file of plain Anna.
    QTest::newRow("NUL") << QString("Anna") + QChar(0) << "Velorn/Anna.dat";
    QTest::newRow("line separator") << QStringLiteral("An\u2028na") << "Velorn/An\u2028na.dat";
    QTest::newRow("paragraph separator") << QStringLiteral("An\u2029na") << "Velorn/An\u2029na.dat";
}

void TestProfileFile::unusableNamesTouchNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    MainWindowFixture fx;
    const QString home = fx.platform.home.path();
    const QString decoyPath = home + "/" + decoy;
    // Some decoys lie in a folder of their own, such as Velorn/a, which has to exist before the
    // file can be made.
    QDir().mkpath(QFileInfo(decoyPath).path());
    QFile file(decoyPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The contents are valid on purpose: if the decoy were read, the user would not be new and the
    // interval would be 250.
    file.write(Stored().bytes());
    file.close();
    // Taken after the decoy is written, so that it belongs to the files expected at the end.
    const QStringList before = filesUnder(home);

    logInAs(fx, name);
    // A pasted line break starts a new paragraph of the field.
    QCOMPARE(fx.form->st.userName, QString(name).replace('\n', QChar::ParagraphSeparator));
    QVERIFY(fx.form->st.isNewUser);
    QCOMPARE(fx.form->session.interval(false), 100);
    fx.form->st.readingStarted = true;
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow(); // Yes to the registration
    // The registration is offered as for any new user, and Yes brings no further box although
    // nothing can be stored.
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(filesUnder(home), before);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The lists above compare names only, so the contents are checked on their own.
    QCOMPARE(file.readAll(), Stored().bytes());
}

// Stands in for a process that dies after writing its copy and before putting it in place. The old
// profile must survive whole, with no copy beside it, and still load at the next login.
void TestProfileFile::crashBeforeReplaceKeepsTheOldFile()
{
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    logInAs(fx, "Anna");
    // Without a changed setting the exit would not ask, and the queued answer would be left over.
    ControlColours::setBackColour(fx.form->Text1, 0x00123456);
    // Returning false ends the save just before the replacement. No check may stand between here
    // and the reset below: a failing one would return with the hook still set, and later saves in
    // this process would stop as well.
    ProfileFile::beforeReplace = [] { return false; };
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow(); // Yes to saving, but the writer dies before its file replaces the old
    ProfileFile::beforeReplace = nullptr;
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.profile("Anna"), stored);
    QCOMPARE(filesUnder(fx.platform.home.path()), QStringList{fx.profilePath("Anna")});

    MainWindowFixture next;
    // Each fixture has its own home folder, so the surviving file is carried over by hand.
    next.putProfile("Anna", fx.profile("Anna"));
    logInAs(next, "Anna");
    QVERIFY(!next.form->st.isNewUser);
}

void TestProfileFile::fileThatCannotBeOpened_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("a folder where the file should be") << true;
    QTest::newRow("no data folder") << false;
}

// Nothing is read, the question is still asked, Yes stores nothing, and the program ends as
// usual.
void TestProfileFile::fileThatCannotBeOpened()
{
    QFETCH(bool, folderInTheWay);
    MainWindowFixture fx;
    // A folder with the profile's own name exists but cannot be opened as a file. In the other row
    // even the folder around it is gone.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(fx.profilePath("Anna")));
    else
        QVERIFY(QDir(fx.dataDir()).removeRecursively());
    const QStringList before = filesUnder(fx.platform.home.path());
    logInAs(fx, "Anna");
    QVERIFY(fx.form->st.isNewUser);
    fx.form->st.readingStarted = true;
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.ended, 1);
    QCOMPARE(filesUnder(fx.platform.home.path()), before);
    // filesUnder lists no folders, so the one in the file's place is checked by itself: still
    // there in the first row, and not created in the second.
    QCOMPARE(QFileInfo(fx.profilePath("Anna")).isDir(), folderInTheWay);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the declaration.
QTEST_MAIN(TestProfileFile)
#include "TestProfileFile.moc"
