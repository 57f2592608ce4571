// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "reading/ChunkRule.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>

namespace {
// Checks reading from the clipboard: a click on Label14 copies the clipboard into a file in the
// data folder, and the session then reads that file like any other text. Every test starts from
// the logged-in window made by init(), puts its text into the fixture's platform, clicks the label
// and reads in a single chunk. The clipboard must be set before the click, as later changes are
// not seen until the next one. The caption, the session's length and the field show what came
// through.
const QString clipboardCaption = QStringLiteral("Velorn   >>>>   Текст из буфера обмена   >>>>   ");
// Shown in the field by the tick that finds no more text, also when there was none to begin with.
const QString endNotice = QStringLiteral("Конец");
} // namespace

class TestClipboardText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void clipboardTextReadsBackExactly_data();
    void clipboardTextReadsBackExactly();
    void emptyClipboardShowsNoBytesAndEndsAtOnce();
    void captionGivesTheClipboardFileSize_data();
    void captionGivesTheClipboardFileSize();
    void secondClickRereadsTheClipboard();
    void afterTheEndTheLabelMustBeClickedAgain();
    void clipboardFileThatCannotBeWrittenReadsAsEmpty();
    void captionOfAShortText_data();
    void captionOfAShortText();
    void copyOfAKilledRunIsRemovedAtStart();

private:
    // Looks the window up anew each time, because some tests replace the fixture or the form, and
    // a kept reference would then dangle.
    Form1& form() { return *fx->form; }
    QString clipboardFile() const { return fx->dataDir() + "clipboard&&&.txt"; }
    // A failed check in here leaves this helper alone: the test is marked as failed, but its
    // remaining lines still run.
    void clickLabel14()
    {
        if (form().Label14->isHidden())
            fx->click(form().Frame3); // the label sits in the file panel
        QVERIFY(form().Label14->isVisible());
        fx->click(form().Label14);
    }
    // Starts reading with chunks long enough for the whole of a short text.
    void readInOneChunk()
    {
        // A chunk as long as the bar allows makes one tick enough for the short texts used here. A
        // second tick would already bring the end notice.
        form().HScroll2->setValue(form().HScroll2->maximum());
        fx->click(form().Label9);
        fx->tick();
    }
    // Made anew before each test and each data row, so neither files nor settings pass from one to
    // the next.
    std::unique_ptr<MainWindowFixture> fx;
};

void TestClipboardText::init()
{
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    form().HScroll1->setValue(5000); // the real timer stays out of the way
}

// Runs after a failed test too, so the old window and its files are gone before init() makes the
// next ones.
void TestClipboardText::cleanup()
{
    fx.reset();
}

void TestClipboardText::clipboardTextReadsBackExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Russian") << QStringLiteral("Мороз и солнце; день чудесный! Ещё ты дремлешь, "
                                               "друг прелестный — пора, красавица, проснись.");
    QTest::newRow("outside any Cyrillic code page") << QStringLiteral(
        "Ζεῦ πάτερ, naïve café, Łódź, 東京, ½ € — and 🙂 beyond the BMP.");
}

void TestClipboardText::clipboardTextReadsBackExactly()
{
    QFETCH(QString, text);
    fx->platform.clipboard = text;
    clickLabel14();
    QVERIFY(form().session.isClipboard());
    QVERIFY(form().session.hasText());
    QCOMPARE(form().session.clipboardText(), text);
    // The length counts whole characters, not the 16-bit units of QString. The smiling face takes
    // two units but counts once, so text.size() would be one too many in the second row.
    QCOMPARE(form().session.length(), text.toUcs4().size());
    readInOneChunk();
    // The field shows the text after ChunkRule has prepared it, so the expected text goes through
    // the same rule. The session's copy above is compared unchanged.
    COMPARE_TEXT(form().Text1->text(), ChunkRule::forField(text));
    QCOMPARE(form().session.percentRead(), 100.0);
}

void TestClipboardText::emptyClipboardShowsNoBytesAndEndsAtOnce()
{
    clickLabel14();
    // With nothing on the clipboard not even the UTF-8 mark is written, so the size is 0 and not
    // 3.
    COMPARE_TEXT(form().windowTitle(), clipboardCaption + QStringLiteral("0 Б"));
    QCOMPARE(QFileInfo(clipboardFile()).size(), 0);
    fx->click(form().Label9);
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), endNotice);
}

void TestClipboardText::captionGivesTheClipboardFileSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kilobytes");
    QTest::newRow("a few letters") << QStringLiteral("Буфер") << false;
    // One repeat has 14 characters: 11 Cyrillic letters of two bytes and 3 others, 25 bytes in
    // all. A hundred make 2500, and with the mark the caption says 2 КБ.
    QTest::newRow("over a kilobyte") << QStringLiteral("Буфер обмена. ").repeated(100) << true;
}

// The caption tells the clipboard file's size, not that of the file chosen before.
void TestClipboardText::captionGivesTheClipboardFileSize()
{
    QFETCH(QString, text);
    QFETCH(bool, kilobytes);
    // Leaves a text of 16000 bytes chosen and being read. A caption still tied to it would say 15
    // КБ.
    fx->startReading("big.txt", QByteArray("read on ").repeated(2000));
    fx->platform.clipboard = text;
    clickLabel14();
    const qint64 size = QFileInfo(clipboardFile()).size();
    // At least, not exactly, because the file also holds the mark in front of the text.
    QVERIFY(size >= text.toUtf8().size());
    const QString shown = kilobytes ? QString::number(size / 1024) + QStringLiteral(" КБ")
                                    : QString::number(size) + QStringLiteral(" Б");
    COMPARE_TEXT(form().windowTitle(), clipboardCaption + shown);
    // Starting shows the same caption again.
    fx->click(form().Label9);
    COMPARE_TEXT(form().windowTitle(), clipboardCaption + shown);
}

void TestClipboardText::secondClickRereadsTheClipboard()
{
    fx->platform.clipboard = QStringLiteral("первый текст");
    clickLabel14();
    readInOneChunk();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("первый текст"));
    // readInOneChunk() starts with a click on Label9, which would stop reading instead of starting
    // it if the first text were still running.
    fx->click(form().Label9); // stop

    fx->platform.clipboard = QStringLiteral("второй, совсем другой текст");
    clickLabel14();
    // 27 characters, although the text takes 50 bytes in UTF-8. A length counted in bytes would
    // keep the percentage below from reaching 100.
    QCOMPARE(form().session.length(), 27);
    readInOneChunk();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("второй, совсем другой текст"));
    QCOMPARE(form().session.percentRead(), 100.0);
}

// The end uses the clipboard text up. Starting again gives just the end notice and no question
// box, and the same text can be read again once the label is clicked, even though the clipboard
// has not changed.
void TestClipboardText::afterTheEndTheLabelMustBeClickedAgain()
{
    fx->platform.clipboard = QStringLiteral("коротко");
    clickLabel14();
    readInOneChunk();
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), endNotice);
    fx->click(form().Label9);
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), endNotice); // no resume offer, nothing read anew
    QVERIFY(fx->platform.boxes.isEmpty());

    clickLabel14();
    readInOneChunk();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("коротко"));
}

// Where the clipboard file should be there is a folder: nothing can be deleted, written or
// opened, and reading finds the end at once.
void TestClipboardText::clipboardFileThatCannotBeWrittenReadsAsEmpty()
{
    // A folder under the file's own name makes every file operation on that path fail, whatever
    // rights the user running the test has.
    QVERIFY(QDir().mkpath(clipboardFile()));
    fx->platform.clipboard = QStringLiteral("потеряется");
    clickLabel14();
    // The clipboard still counts as the chosen text, with length 0. Starting therefore goes on to
    // the end notice and does not ask for a file.
    QVERIFY(form().session.hasText());
    QCOMPARE(form().session.length(), 0);
    COMPARE_TEXT(form().windowTitle(), clipboardCaption + QStringLiteral("0 Б"));
    fx->click(form().Label9);
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), endNotice);
    QVERIFY(QFileInfo(clipboardFile()).isDir());
}

void TestClipboardText::captionOfAShortText_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    // Three letters and the three bytes of the mark that tells the file is UTF-8.
    QTest::newRow("English") << true
                             << QStringLiteral("Velorn   >>>>   Text from clipboard   >>>>   6 B");
    QTest::newRow("Russian") << false
                             << QStringLiteral(
                                    "Velorn   >>>>   Текст из буфера обмена   >>>>   6 Б");
}

void TestClipboardText::captionOfAShortText()
{
    QFETCH(bool, english);
    QFETCH(QString, caption);
    // init() has already logged in with the default language, so a second fixture takes its place.
    // The new one is built before the old one is destroyed.
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn("Anna", english);
    fx->platform.clipboard = QStringLiteral("abc");
    clickLabel14();
    COMPARE_TEXT(form().windowTitle(), caption);
}

// A run that ends without its exit (killed, or the power gone) leaves the clipboard's text in
// the data folder; the next run removes it before anything else.
void TestClipboardText::copyOfAKilledRunIsRemovedAtStart()
{
    fx->platform.clipboard = QStringLiteral("личное");
    clickLabel14();
    QVERIFY(QFileInfo(clipboardFile()).isFile());
    form().session.clipboardFile().close();
    // The path is kept in a variable so that the same file is checked before and after the window
    // is replaced.
    const QString file = clipboardFile();
    fx->form.reset(); // no exit runs
    QVERIFY(QFileInfo(file).isFile());
    // Constructing the form is enough to remove the file; no login follows, so the text is gone
    // even if nobody logs in.
    fx->form = std::make_unique<Form1>(fx->platform);
    QVERIFY(!QFileInfo::exists(file));
}

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestClipboardText)
#include "TestClipboardText.moc"
