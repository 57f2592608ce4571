// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"
#include "ui/FontCustomisation.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// The length of one record in the profile file. The expected sizes are written as multiples of it,
// so 33 * rec stands for a complete file.
constexpr int rec = ProfileRecord::size;
namespace R = ProfileRecords;

// The three functions below cut a profile into the parts that are saved under different
// conditions. A test can then require that one part has changed while another is the same byte for
// byte.
QByteArray settingsPart(const QByteArray& file)
{
    return file.mid(R::settingsGroup.offset(), R::settingsGroup.length());
}
// Two records: the name of the file last read, then the percentage read.
QByteArray readingPart(const QByteArray& file)
{
    return file.mid(R::readingInformation.offset(), R::readingInformation.length());
}
// Takes everything from the first update record to the end of the file.
QByteArray updatePart(const QByteArray& file)
{
    return file.mid(R::updateSettings.offset());
}

// Anna's profile as her first run left it: registered, nothing read.
QByteArray registeredProfile()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    // The answer must be queued before the window is closed, because the question comes up inside
    // closeWindow().
    fx.platform.answers.enqueue(Platform::AnswerYes); // register
    fx.closeWindow();
    return fx.profile("Anna");
}

// One change of each value the save question compares, and a face name in other letter case.
const std::pair<const char*, std::function<void(Form1&)>> settingChanges[] = {
    {"text field back", [](Form1& f) { ControlColours::setBackColour(f.Text1, 0x00123456); }},
    {"text field text", [](Form1& f) { ControlColours::setTextColour(f.Text1, 0x00123456); }},
    {"window back", [](Form1& f) { ControlColours::setBackColour(f.surface, 0x00123456); }},
    {"drive list back", [](Form1& f) { ControlColours::setBackColour(f.Drive1, 0x00123456); }},
    {"folder list back", [](Form1& f) { ControlColours::setBackColour(f.Dir1, 0x00123456); }},
    {"file list back", [](Form1& f) { ControlColours::setBackColour(f.File1, 0x00123456); }},
    {"fixed interval", [](Form1& f) { f.HScroll1->setValue(f.HScroll1->value() + 1); }},
    {"random interval",
     [](Form1& f) {
         // setValues takes symbols and interval together, so the present symbols are passed back
         // and only the interval moves by one.
         f.session.setValues(true, f.session.symbols(true), f.session.interval(true) + 1);
     }},
    {"text field size",
     [](Form1& f) {
         // Works on a copy of the present font, so that the size alone changes and the face stays.
         QFont font = f.Text1->font();
         font.setPointSize(13);
         f.Text1->setFont(font);
     }},
    {"fixed symbols", [](Form1& f) { f.HScroll2->setValue(f.HScroll2->value() + 1); }},
    {"hint colour", [](Form1& f) { ControlColours::setTextColour(f.Frame1, 0x00123456); }},
    {"random symbols",
     [](Form1& f) {
         f.session.setValues(true, f.session.symbols(true) + 1, f.session.interval(true));
     }},
    {"hint font", [](Form1& f) { FontCustomisation::setFace(f.Frame1, "Changed Face"); }},
    {"text field font", [](Form1& f) { FontCustomisation::setFace(f.Text1, "Changed Face"); }},
    {"drive list font", [](Form1& f) { FontCustomisation::setFace(f.Drive1, "Changed Face"); }},
    {"folder list font", [](Form1& f) { FontCustomisation::setFace(f.Dir1, "Changed Face"); }},
    {"file list font", [](Form1& f) { FontCustomisation::setFace(f.File1, "Changed Face"); }},
    {"drive list text", [](Form1& f) { ControlColours::setTextColour(f.Drive1, 0x00123456); }},
    {"folder list text", [](Form1& f) { ControlColours::setTextColour(f.Dir1, 0x00123456); }},
    {"file list text", [](Form1& f) { ControlColours::setTextColour(f.File1, 0x00123456); }},
    {"indication colour", [](Form1& f) { ControlColours::setTextColour(f.Label3, 0x00123456); }},
    {"indication font", [](Form1& f) { FontCustomisation::setFace(f.Label3, "Changed Face"); }},
    {"font name in other case",
     [](Form1& f) {
         // Lower case is tried first; a name that is all lower case already becomes upper case, so
         // that the new name does differ. The save question must notice even this.
         const QString face = f.Text1->font().family();
         FontCustomisation::setFace(f.Text1,
                                    face.toLower() != face ? face.toLower() : face.toUpper());
     }},
};

// Starts a reading of 200 characters and makes two steps, enough for a file name and a percentage
// to be there at the exit.
void readAWhile(MainWindowFixture& fx)
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    fx.startReading("book.txt", text);
    fx.tick(2);
}
} // namespace

// Each test builds its own fixtures, one for each run of the program, and carries the profile from
// one run to the next as bytes. The questions are answered from a queue filled beforehand, and the
// boxes recorded by the platform show which of them were asked.
class TestShutdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheLoginNothingIsAsked_data();
    void beforeTheLoginNothingIsAsked();
    void registeredAndUnchanged_data();
    void registeredAndUnchanged();
    void registeredChangedYes();
    void registeredChangedNo();
    void newUserYesWithoutReading();
    void newUserNoAfterReading();
    void colourChangedAndBack();
    void eachSettingAsksToSave_data();
    void eachSettingAsksToSave();
    void unreadableProfileAsksToRegister();
    void unconfirmedEntryIsNotCompared();

private:
    // Qt Test uses one object for all rows, so eachSettingAsksToSave makes this profile in its
    // first row and uses it again in the others.
    QByteArray m_registered;
};

void TestShutdown::beforeTheLoginNothingIsAsked_data()
{
    QTest::addColumn<bool>("languageChosen");
    QTest::newRow("at the start") << false;
    QTest::newRow("language chosen") << true;
}

void TestShutdown::beforeTheLoginNothingIsAsked()
{
    QFETCH(bool, languageChosen);
    MainWindowFixture fx;
    if (languageChosen)
        fx.click(fx.form->Label13);
    // Leaves a clipboard file in the data folder, which the exit has to remove even before a
    // login. The check for an empty folder at the end depends on it.
    QFile clip(fx.dataDir() + "clipboard&&&.txt");
    QVERIFY(clip.open(QIODevice::WriteOnly));
    clip.close();
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
    QCOMPARE(fx.platform.ended, 1);
    QVERIFY(fx.form->isHidden());
    // Hidden entries count too. An empty folder shows both that the clipboard file is gone and
    // that no profile was written.
    QVERIFY(QDir(fx.dataDir()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestShutdown::registeredAndUnchanged_data()
{
    QTest::addColumn<bool>("reading");
    QTest::newRow("nothing read") << false;
    QTest::newRow("after reading") << true;
}

// With the settings unchanged the exit asks nothing, yet it still writes the reading information
// and the update checks.
void TestShutdown::registeredAndUnchanged()
{
    QFETCH(bool, reading);
    const QByteArray before = registeredProfile();
    QCOMPARE(before.size(), 33 * rec);
    // Nothing has been read in the first run, and both reading records are then filled with zero
    // bytes.
    QCOMPARE(readingPart(before), QByteArray(2 * rec, '\0'));
    MainWindowFixture fx;
    fx.putProfile("Anna", before);
    fx.logIn("Anna");
    if (reading)
        readAWhile(fx);
    // Set in the state directly, without the settings window. These values are saved but do not
    // count as a change that brings up the question.
    fx.form->st.updateChecks = {true, false, true, true, false, false, false, false, true};
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
    QCOMPARE(fx.platform.ended, 1);
    const QByteArray after = fx.profile("Anna");
    QCOMPARE(settingsPart(after), settingsPart(before));
    // The reading part must differ exactly when something was read, so one line serves both rows.
    QCOMPARE(readingPart(after) == readingPart(before), !reading);
    if (reading)
        QCOMPARE(readingPart(after).left(rec), *ProfileRecord::tagged(QString("book.txt")));
    // The first, second and last check are looked up. Each is stored as a 16-bit number, 1 for
    // true and 0 for false.
    QCOMPARE(after.mid(R::updateChecks[0].offset(), rec), *ProfileRecord::tagged(qint16(1)));
    QCOMPARE(after.mid(R::updateChecks[1].offset(), rec), *ProfileRecord::tagged(qint16(0)));
    QCOMPARE(after.mid(R::updateChecks[8].offset(), rec), *ProfileRecord::tagged(qint16(1)));
}

// Changes one setting and one update check and answers yes; both must be in the file afterwards.
void TestShutdown::registeredChangedYes()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna", true);
    FontCustomisation::setFace(fx.form->Drive1, "DejaVu Serif");
    fx.form->st.updateChecks[0] = true;
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    const auto& box = fx.platform.boxes[0];
    QCOMPARE(box.text, QStringLiteral("Save changes to user  <<<  Anna  >>>  ?"));
    QCOMPARE(box.title, QStringLiteral("Closing program"));
    QCOMPARE(box.style, Platform::YesNoQuestion);
    QVERIFY(fx.form->st.savePromptShown);
    QCOMPARE(fx.platform.ended, 1);
    const QByteArray after = fx.profile("Anna");
    QCOMPARE(after.mid(R::drive1Font.offset(), rec),
             *ProfileRecord::tagged(QString("DejaVu Serif")));
    QCOMPARE(after.mid(R::updateChecks[0].offset(), rec), *ProfileRecord::tagged(qint16(1)));
}

// The answer no holds back the settings and the update checks, but the reading information is
// written all the same, so the user finds the place in the text again.
void TestShutdown::registeredChangedNo()
{
    const QByteArray before = registeredProfile();
    MainWindowFixture fx;
    fx.putProfile("Anna", before);
    fx.logIn("Anna");
    readAWhile(fx);
    fx.form->Text1->setFocus();
    ControlColours::setTextColour(fx.form->Label3, 0x00FF0000);
    fx.form->st.updateChecks[1] = true;
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    COMPARE_TEXT(fx.platform.boxes[0].text,
                 QStringLiteral("Сохранить настройки для пользователя  <<<  Anna  >>>  ?"));
    COMPARE_TEXT(fx.platform.boxes[0].title, QStringLiteral("Завершение работы"));
    const QByteArray after = fx.profile("Anna");
    QCOMPARE(settingsPart(after), settingsPart(before));
    QCOMPARE(updatePart(after), updatePart(before));
    QCOMPARE(readingPart(after).left(rec), *ProfileRecord::tagged(QString("book.txt")));
    // The form still exists after closeWindow(), so the percentage in the file can be compared
    // with the one in the session.
    QCOMPARE(readingPart(after).mid(rec), *ProfileRecord::tagged(fx.form->session.percentRead()));
}

void TestShutdown::newUserYesWithoutReading()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    COMPARE_TEXT(fx.platform.boxes[0].text,
                 QStringLiteral("Зарегистрировать пользователя  <<<  Anna  >>>  ?"));
    const QByteArray file = fx.profile("Anna");
    QCOMPARE(file.size(), 33 * rec);
    // These bytes are written out and not made with tagged(), so a change in the way records are
    // encoded fails here even if reader and writer agree.
    QCOMPARE(file.mid(R::fixedInterval.offset(), 4), QByteArray::fromHex("02006400"));
    QCOMPARE(readingPart(file), QByteArray(2 * rec, '\0'));

    // A second run reads the file back. The zeroed reading records must come out as no last file,
    // not as a file with a strange name.
    MainWindowFixture next;
    next.putProfile("Anna", file);
    next.logIn("Anna");
    QVERIFY(!next.form->st.isNewUser);
    QVERIFY(!next.form->st.lastFileName.has_value());
    QVERIFY(next.form->st.savedFileName.isEmpty());
}

// A new user who answers no leaves no profile behind, even after reading, unlike the registered
// user in registeredChangedNo.
void TestShutdown::newUserNoAfterReading()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    readAWhile(fx);
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QVERIFY(!fx.hasProfile("Anna"));
    QVERIFY(!fx.form->session.isRunning());
    QCOMPARE(fx.platform.ended, 1);
}

// The question depends on the values at the exit, not on whether something was touched: a colour
// set to another value and back asks nothing.
void TestShutdown::colourChangedAndBack()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna");
    const qint32 was = ControlColours::backColour(fx.form->Dir1);
    ControlColours::setBackColour(fx.form->Dir1, 0x00000000);
    ControlColours::setBackColour(fx.form->Dir1, was);
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
}

void TestShutdown::eachSettingAsksToSave_data()
{
    QTest::addColumn<int>("change");
    // The rows carry the index into the table, since a std::function is not a type that a test
    // column knows. A new entry in the table becomes a row by itself.
    for (int k = 0; k < int(std::size(settingChanges)); ++k)
        QTest::newRow(settingChanges[k].first) << k;
}

void TestShutdown::eachSettingAsksToSave()
{
    QFETCH(int, change);
    if (m_registered.isEmpty())
        m_registered = registeredProfile();
    MainWindowFixture fx;
    fx.putProfile("Anna", m_registered);
    fx.logIn("Anna", true);
    settingChanges[change].second(*fx.form);
    // Taken before the window closes, as the state that the next login has to bring back.
    const ProfileSettings changed = ProfileSettings::capture(*fx.form, fx.form->session);
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text, QStringLiteral("Save changes to user  <<<  Anna  >>>  ?"));
    // Makes sure that the change reached the file, the one in letter case included.
    QVERIFY(settingsPart(fx.profile("Anna")) != settingsPart(m_registered));

    // What was saved is what the next login brings back.
    MainWindowFixture next;
    next.putProfile("Anna", fx.profile("Anna"));
    next.logIn("Anna", true);
    QVERIFY(!next.form->st.isNewUser);
    QVERIFY(ProfileSettings::capture(*next.form, next.form->session) == changed);
}

void TestShutdown::unreadableProfileAsksToRegister()
{
    MainWindowFixture fx;
    // Cuts the file one byte into the hint colour record, so the records before it are whole and
    // this one is not. The login must then treat Anna as a new user.
    fx.putProfile("Anna", registeredProfile().left(R::hintColour.offset() + 1));
    fx.logIn("Anna", true);
    QVERIFY(fx.form->st.isNewUser);
    FontCustomisation::setFace(fx.form->Drive1, "DejaVu Serif");
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text, QStringLiteral("Register user  <<<  Anna  >>>  ?"));
    // The cut file was there at the start, so this shows that after the answer no it is gone as
    // well.
    QVERIFY(!fx.hasProfile("Anna"));
}

void TestShutdown::unconfirmedEntryIsNotCompared()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna");
    Form1& f = *fx.form;
    fx.click(f.Label6); // the entry box for the time
    QVERIFY(f.Text4->isVisible());
    // Typed but not confirmed, so 300 must count neither as a change at the exit nor as the new
    // interval.
    f.Text4->setText("300");
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
    QVERIFY(f.Text4->isHidden());
    // The argument false selects the fixed interval, which keeps the 100 it had before the entry.
    QCOMPARE(f.session.interval(false), 100);
}

// Supplies main(); the moc file included below it belongs to the class declared in this source.
QTEST_MAIN(TestShutdown)
#include "TestShutdown.moc"
