#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "BuildSettings.h"
#include "app/Form2.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
const QByteArray longText =
    QStringLiteral("Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный. ")
        .repeated(40)
        .toUtf8();

// The width a line of the help text takes in its box, tabs at the box's tab stops.
double lineWidth(const QPlainTextEdit* box, const QString& line)
{
    const QFontMetricsF m(box->font());
    const double tab = box->tabStopDistance();
    const QStringList parts = line.split('\t');
    double x = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / tab) + 1) * tab;
        x += m.horizontalAdvance(parts[i]);
    }
    return x;
}
} // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helpDuringReadingPausesAndHidesEverything();
    void closingHelpGivesBackTheStage_data();
    void closingHelpGivesBackTheStage();
    void helpOpensFromItsDesignStateEachTime();
    void helpWindowIsLaidOutForTheScreen_data();
    void helpWindowIsLaidOutForTheScreen();
    void helpTextsBeginAndEndAsDesignedAndFitTheBox_data();
    void helpTextsBeginAndEndAsDesignedAndFitTheBox();
    void aboutPausesReadingWhileItIsOpen_data();
    void aboutPausesReadingWhileItIsOpen();

private:
    Form1& form() { return *fx->form; }
    Form2* help() { return form().windows.form2(); }
    // Escape in the help text, as the reader closes the window.
    void pressEscape()
    {
        QTRY_VERIFY(help()->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help());
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestSecondaryWindows::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

void TestSecondaryWindows::cleanup()
{
    fx.reset();
}

void TestSecondaryWindows::helpDuringReadingPausesAndHidesEverything()
{
    fx->logIn();
    form().HScroll1->setValue(5000); // the real timer stays out of the way
    fx->startReading("frost.txt", longText);
    fx->tick(2);
    const double percent = form().st.percentRead;
    QVERIFY(form().Timer1->isActive());

    form().help->trigger();
    QVERIFY(help());
    QVERIFY(help()->isVisible());
    QVERIFY(!form().Timer1->isActive());
    QVERIFY(!form().isEnabled());
    QVERIFY(help()->isEnabled());
    QVERIFY(!form().Text1->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label7, form().Label9})
        QVERIFY(!w->isVisible());
    for (Panel* p : form().frames())
        QVERIFY(!p->isVisible());
    QVERIFY(help()->Text1->isVisible());
    QVERIFY(!help()->Text2->isVisible());
    COMPARE_TEXT(help()->windowTitle(), QStringLiteral("Справка"));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help()->Text1));
    // Logged in: no caret in the help text, as in the reading field.
    QCOMPARE(help()->Text1->cursorWidth(), 0);

    pressEscape();
    QVERIFY(form().isEnabled());
    QVERIFY(form().Timer1->isActive());
    QVERIFY(!form().st.pausedByDrag);
    QVERIFY(form().Text1->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label7, form().Label9})
        QVERIFY(w->isVisible());
    for (Panel* p : form().frames())
        QVERIFY(p->isVisible());
    fx->tick();
    QVERIFY(form().st.percentRead > percent); // the reading goes on from where it stopped
}

void TestSecondaryWindows::closingHelpGivesBackTheStage_data()
{
    QTest::addColumn<int>("stage"); // 1 language choice, 2 name entry, 3 logged in
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("byEscape"); // else the window's close button
    QTest::newRow("language choice, Escape") << 1 << false << true;
    QTest::newRow("language choice, close button") << 1 << false << false;
    QTest::newRow("name entry, Russian") << 2 << false << true;
    QTest::newRow("name entry, English") << 2 << true << false;
    QTest::newRow("logged in, English, not reading") << 3 << true << true;
}

void TestSecondaryWindows::closingHelpGivesBackTheStage()
{
    QFETCH(int, stage);
    QFETCH(bool, english);
    QFETCH(bool, byEscape);
    if (stage == 2)
        fx->click(english ? form().Label13 : form().Label12);
    if (stage == 3)
        fx->logIn("Anna", english);

    form().help->trigger();
    QVERIFY(!form().isEnabled());
    QPlainTextEdit* shownText = english ? help()->Text2 : help()->Text1;
    QPlainTextEdit* otherText = english ? help()->Text1 : help()->Text2;
    QVERIFY(shownText->isVisible());
    QVERIFY(!otherText->isVisible());
    COMPARE_TEXT(help()->windowTitle(),
                 english ? QStringLiteral("Get help") : QStringLiteral("Справка"));
    // Before the login the caret shows, as it does in the name field.
    QCOMPARE(shownText->cursorWidth() == 0, stage == 3);
    if (byEscape) {
        pressEscape();
    } else {
        help()->close();
        QVERIFY(!help());
    }

    QVERIFY(form().isEnabled());
    QCOMPARE(form().Label12->isVisible(), stage == 1);
    QCOMPARE(form().Label13->isVisible(), stage == 1);
    QCOMPARE(form().Label18->isVisible(), stage == 2);
    QCOMPARE(form().Text1->isVisible(), stage >= 2);
    QCOMPARE(form().Label9->isVisible(), stage == 3);
    QVERIFY(!form().Timer1->isActive());
}

void TestSecondaryWindows::helpOpensFromItsDesignStateEachTime()
{
    form().help->trigger();
    QPointer<Form2> first = help();
    pressEscape();
    QTRY_VERIFY(!first); // unloaded, not hidden
    fx->click(form().Label13);
    form().help->trigger();
    QVERIFY(help()->Text2->isVisible());
    QVERIFY(!help()->Text1->isVisible());
    COMPARE_TEXT(help()->windowTitle(), QStringLiteral("Get help"));
    // A stage marker of no known stage only gives the window back.
    form().Label1->setCaption("7");
    pressEscape();
    QVERIFY(form().isEnabled());
    QVERIFY(!form().Text1->isVisible());
    QVERIFY(!form().Label12->isVisible());
}

void TestSecondaryWindows::helpWindowIsLaidOutForTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");   // pixels
    QTest::addColumn<QRectF>("textBox"); // twips
    QTest::addColumn<int>("fontSize");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(480, 514)
                                << QRectF(120, 120, 6975, 7455) << 10;
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(374, 395)
                               << QRectF(93.75, 93.75, 5449.21875, 5824.21875) << 8;
}

void TestSecondaryWindows::helpWindowIsLaidOutForTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    QFETCH(QRectF, textBox);
    QFETCH(int, fontSize);
    fx = std::make_unique<MainWindowFixture>(screen);
    form().help->trigger();
    QCOMPARE(help()->minimumSize(), client);
    QCOMPARE(help()->maximumSize(), client); // a fixed border
    for (QPlainTextEdit* box : {help()->Text1, help()->Text2}) {
        const QRectF r = TwipGeometry::rect(box);
        QCOMPARE(r.left(), textBox.left());
        QCOMPARE(r.top(), textBox.top());
        QVERIFY(std::abs(r.width() - textBox.width()) < 0.01);
        QVERIFY(std::abs(r.height() - textBox.height()) < 0.01);
        QCOMPARE(box->font().pointSize(), fontSize);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    const QRect outer = help()->frameGeometry();
    QCOMPARE(outer.topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    const Qt::WindowFlags flags = help()->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(help()->palette().color(QPalette::Window), QColor(Qt::white));
    // It takes the main window's pointer and icon.
    QCOMPARE(help()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(help()->cursor().hotSpot(), form().cursor().hotSpot());
    QVERIFY(!help()->windowIcon().isNull());
    QCOMPARE(help()->windowIcon().cacheKey(), form().windowIcon().cacheKey());
}

void TestSecondaryWindows::helpTextsBeginAndEndAsDesignedAndFitTheBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("firstItemLine");
    QTest::newRow("Russian") << false
                             << QStringLiteral("Программа разработана для тренировки навыков")
                             << QStringLiteral("Функции программы Velorn.");
    QTest::newRow("English") << true
                             << QStringLiteral("This program was designed to train mental skills")
                             << QStringLiteral("Main functions of the program Velorn.");
}

void TestSecondaryWindows::helpTextsBeginAndEndAsDesignedAndFitTheBox()
{
    QFETCH(bool, english);
    QFETCH(QString, firstLine);
    QFETCH(QString, firstItemLine);
    fx->logIn("Anna", english);
    form().help->trigger();
    QPlainTextEdit* box = english ? help()->Text2 : help()->Text1;
    const QStringList lines = box->toPlainText().split('\n');
    QVERIFY2(lines.first().startsWith(firstLine), qPrintable(lines.first()));
    const QString separator(53, '_');
    QCOMPARE(lines.count(separator), 2);
    QCOMPARE(lines[lines.indexOf(separator) + 2], firstItemLine);
    QCOMPARE(lines.mid(lines.size() - 3),
             QStringList({QString(), QString::fromUtf8(VELORN_AUTHOR_SITE),
                          QString::fromUtf8(VELORN_AUTHOR_EMAIL)}));
    // The last item's lines stand under it, each on lines of its own that begin with a tab.
    const QString lastItem = english ? QStringLiteral("you can see size of the file in a caption")
                                     : QStringLiteral("программа демонстрирует размер");
    QVERIFY(lines.contains('\t' + lastItem) ||
            std::any_of(lines.begin(), lines.end(),
                        [&](const QString& l) { return l.startsWith('\t' + lastItem); }));
    QVERIFY(!lines.contains(QStringLiteral("\t")));
    QVERIFY(!box->toPlainText().contains(QStringLiteral("\n\n\n")));

    const double room = box->viewport()->width() - 2 * box->document()->documentMargin();
    for (const QString& line : lines)
        QVERIFY2(lineWidth(box, line) <= room, qPrintable(line));
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

void TestSecondaryWindows::aboutPausesReadingWhileItIsOpen_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("english");
    QTest::newRow("during reading") << true << false;
    QTest::newRow("without reading, English") << false << true;
}

void TestSecondaryWindows::aboutPausesReadingWhileItIsOpen()
{
    QFETCH(bool, reading);
    QFETCH(bool, english);
    fx->logIn("Anna", english);
    form().HScroll1->setValue(5000);
    if (reading)
        fx->startReading("frost.txt", longText);
    bool timerRanMeanwhile = true;
    bool windowHiddenMeanwhile = true;
    fx->platform.whileBoxOpen = [&] {
        timerRanMeanwhile = form().Timer1->isActive();
        windowHiddenMeanwhile = !form().Label9->isVisible();
    };
    form().rst->trigger();

    QCOMPARE(fx->platform.boxes.size(), 1);
    const ScriptedPlatform::Box box = fx->platform.boxes.first();
    QCOMPARE(box.style, int(Platform::OkInformation));
    COMPARE_TEXT(box.title, english ? QStringLiteral("Author") : QStringLiteral("Автор"));
    QVERIFY(box.text.startsWith(QStringLiteral("Velorn\n")));
    QVERIFY(box.text.contains(QStringLiteral("12.03.2005")));
    QVERIFY(box.text.endsWith(QString::fromUtf8(VELORN_AUTHOR_LINE)));
    QVERIFY(!timerRanMeanwhile);
    QVERIFY(!windowHiddenMeanwhile); // the box leaves the window as it is
    QCOMPARE(form().Timer1->isActive(), reading);
    QVERIFY(!form().st.pausedByDrag);
}

QTEST_MAIN(TestSecondaryWindows)
#include "TestSecondaryWindows.moc"
