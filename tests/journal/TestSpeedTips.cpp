// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "MainWindowFixture.h"

#include "journal/SpeedTips.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <limits>

// Checks the speed tip of the main window, which gives characters and words a minute. The expected
// characters are symbols * 60000 / interval, and the words are that number divided by the mean
// word length of the text, blanks included, with 6 used where no text was opened. Most tests log
// in through the fixture, set the two scroll bars and read the tip straight from the form; others
// first open a file, a book or the clipboard to change the word length. The last one sends real
// tool tip events to the widgets. Each test and each data row gets a window of its own.
class TestSpeedTips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theSpeedOfTheParameters_data();
    void theSpeedOfTheParameters();
    void inEnglish();
    void atTheWordLengthOfTheOpenText();
    void atTheWordLengthOfTheClipboardText();
    void atTheWordLengthOfTheBooksText();
    void aValueBeingTypedTellsItsSpeed();
    void eachValueAndEntryBoxShowsItWithoutMoving();

private:
    Form1& form() { return *fx->form; }
    // The arguments come in the order of the data columns, symbols first, while the bars are
    // numbered the other way round.
    void set(int symbols, int interval)
    {
        form().HScroll1->setValue(interval);
        form().HScroll2->setValue(symbols);
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestSpeedTips::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

void TestSpeedTips::cleanup()
{
    // The tool tip belongs to the application and not to the fixture, so destroying the window is
    // not relied on to dismiss it.
    QToolTip::hideText();
    fx.reset();
}

void TestSpeedTips::theSpeedOfTheParameters_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("tip");
    // 45 * 60000 / 1000 = 2700 characters, and 2700 / 6 = 450 words.
    QTest::newRow("45 a second") << 45 << 1000 << "2700 знаков в минуту\n450 слов в минуту";
    QTest::newRow("10 in 5 s") << 10 << 5000 << "120 знаков в минуту\n20 слов в минуту";
    // 20 * 60000 / 700 is 1714.3 and a sixth of it 285.7, so one number is rounded down and the
    // other up.
    QTest::newRow("rounded") << 20 << 700 << "1714 знаков в минуту\n286 слов в минуту";
    // Each number takes its own plural form.
    QTest::newRow("121 and 20") << 10 << 4959 << "121 знак в минуту\n20 слов в минуту";
    QTest::newRow("132 and 22") << 11 << 5000 << "132 знака в минуту\n22 слова в минуту";
    // The odd interval is picked for its result: 600000 / 4762 is just under 126 and a sixth of it
    // just under 21, which round to 126 and 21. In Russian 21 takes the singular.
    QTest::newRow("126 and 21") << 10 << 4762 << "126 знаков в минуту\n21 слово в минуту";
}

void TestSpeedTips::theSpeedOfTheParameters()
{
    QFETCH(int, symbols);
    QFETCH(int, interval);
    QFETCH(QString, tip);
    fx->logIn();
    set(symbols, interval);
    QCOMPARE(form().speedTips.tip(), tip);
}

void TestSpeedTips::inEnglish()
{
    fx->logIn("Anna", true);
    set(45, 1000);
    QCOMPARE(form().speedTips.tip(), "2700 characters a minute\n450 words a minute");
}

void TestSpeedTips::atTheWordLengthOfTheOpenText()
{
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    set(45, 1000);
    fx->writeText("short.txt", QByteArray("ab cd ef ").repeated(100));
    // A text in UTF-16 with its mark, read in its own encoding.
    QByteArray utf16;
    // Copies the two bytes of each character as they lie in memory, low byte first on a
    // little-endian machine, which is the order the mark FF FE announces.
    for (const QChar c : QStringLiteral("слово слово "))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    fx->writeText("long.txt", "\xFF\xFE" + utf16.repeated(50));
    fx->writeText("blank.txt", "    ");
    // Three characters a word, its blank counted: 2700 / 3.
    fx->chooseText("short.txt");
    QCOMPARE(form().speedTips.wordLength(), 3.0);
    QCOMPARE(form().speedTips.tip(), "2700 знаков в минуту\n900 слов в минуту");
    fx->chooseText("long.txt");
    // Five letters and a blank make 6. Counted in raw UTF-16 bytes, it would be about 12.
    QCOMPARE(form().speedTips.wordLength(), 6.0);
    fx->chooseText("blank.txt");
    // Four blanks hold no word to divide by, so the length must remain a usable number and not
    // become zero or infinite.
    QCOMPARE(form().speedTips.wordLength(), 6.0);
}

// A book's words are those of the text read, not of its zip, XML or PDF bytes.
void TestSpeedTips::atTheWordLengthOfTheBooksText()
{
    fx->logIn();
    const QString words = QStringLiteral("cat dog owl ").repeated(300);
    fx->writeText(
        "three.epub",
        BookFiles::epub({{"c1", "c1.xhtml", BookFiles::xhtml("<p>" + words + "</p>")}}, {"c1"}));
    fx->chooseText("three.epub");
    // Makes sure the book did open before its word length is judged.
    QVERIFY(form().session.hasText());
    QCOMPARE(form().speedTips.wordLength(), 4.0);
    set(12, 200); // 3600 characters, 900 words a minute
    QCOMPARE(form().speedTips.tip().split('\n').value(1), QStringLiteral("900 слов в минуту"));
}

// The box's value counts while it is typed, before Enter takes it.
void TestSpeedTips::aValueBeingTypedTellsItsSpeed()
{
    fx->logIn();
    set(10, 100);
    fx->click(form().Label2);
    QVERIFY(form().Text2->isVisible());
    // Setting the text without Enter leaves the bar at 10, so 20 * 60000 / 100 = 12000 can come
    // only from the box.
    form().Text2->setText("20");
    QCOMPARE(form().speedTips.tip().split('\n').value(0), QStringLiteral("12000 знаков в минуту"));
    form().Text2->setText("20x"); // not a value yet: the bar's
    QCOMPARE(form().speedTips.tip().split('\n').value(0), QStringLiteral("6000 знаков в минуту"));
}

void TestSpeedTips::atTheWordLengthOfTheClipboardText()
{
    fx->logIn();
    set(45, 1000);
    // Eight characters in four words give a length of 2, hence 2700 / 2 = 1350. The text is put in
    // the fixture's platform, not in the system clipboard.
    fx->platform.clipboard = QStringLiteral("a b c d ");
    fx->click(form().Label14);
    QCOMPARE(form().speedTips.wordLength(), 2.0);
    QCOMPARE(form().speedTips.tip(), "2700 знаков в минуту\n1350 слов в минуту");
}

void TestSpeedTips::eachValueAndEntryBoxShowsItWithoutMoving()
{
    fx->logIn();
    fx->click(form().Frame4);
    set(45, 1000);
    // The list type is spelled out so that labels and entry boxes can be walked through as plain
    // widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label2, form().Label6, form().Text2,
                                                      form().Text4}) {
        const QRect before = w->geometry();
        const QPoint at = w->rect().center();
        // Sending the event directly skips the hover delay, and sendEvent returns only after it is
        // handled, so the tip can be read on the next line.
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        QCOMPARE(QToolTip::text(), "2700 знаков в минуту\n450 слов в минуту");
        QCOMPARE(w->geometry(), before);
        QToolTip::hideText();
    }
}

QTEST_MAIN(TestSpeedTips)
#include "TestSpeedTips.moc"
