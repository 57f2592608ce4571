// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressTest.h"
#include "TextCompare.h"

#include "core/Texts.h"
#include "database/DatabaseFile.h"
#include "journal/JournalCsv.h"
#include "journal/SqlJournalStore.h"
#include "progress/ProgressWindow.h"
#include "ui/DesignFont.h"
#include "widgets/ClickLabel.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>

#include <limits>

// Drives the progress window as a user would and checks its charts, totals, tables, goals,
// removals and CSV export. A typical test logs Anna in, writes runs into the database, opens the
// window from the menu, then reads its widgets and chart series. The journal goes in before the
// window opens, because the window draws what it finds then. Message boxes and save dialogs take
// their answers from queues in the fixture's platform, so an answer is queued before the click
// that asks. Days are counted by index from the start of the period: with 60 days ending on
// 22.12.2026, index 59 is today and 54 is 17.12.
class TestProgressWindow : public ProgressTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theProgramMenuHasItThird();
    void itOpensOverTheMainWindowWithReadingPaused();
    void itClosesByEscape();
    void theChartsShowTheLastSixtyDays();
    void theTotalsCoverTheWholeJournal();
    void textsInEnglish();
    // QtTest pairs this slot with the one of the same name without "_data" and runs that one once
    // for each row, so the two names must change together.
    void countsTakeTheRussianPluralForms_data();
    void countsTakeTheRussianPluralForms();
    void anEmptyJournal();
    void aPeriodChosenDrawsItsDays();
    void aKindOfReadingChosenDrawsItsRunsAlone();
    void aDayClickedShowsItsRuns();
    void goalsAreKeptAndDrawn();
    void theTextsReadInASortableTable();
    void aRunIsRemovedAfterAQuestion();
    void theJournalIsClearedAfterAQuestionNamingItsRuns();
    void aNewUsersGoalsAreKeptWhenTheyRegister();
    void hoveringAPointOrBarTellsTheDay();
    void theShareUnderstoodHasAChartWhenThePeriodHasChecks();
    void aRunFarAboveTheRestIsDrawnAtTheTop();
    void theChartsLineUpAndNameTheirUnits();
    void largeTotalsInHoursAndGroupedNumbers();
    void exportWritesTheJournalAsCsv();
    void exportNamesTheClipboardAlikeInBothLanguages();
    void exportCancelledWritesNothing();
    void exportThatCannotBeWrittenSaysSo();
};

// QtTest calls this before each test function and each data row, so no journal, goal or queued
// answer passes from one test to the next.
void TestProgressWindow::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

// Runs after a failed test as well, so the form and any window still open over it go before the
// next fixture is made.
void TestProgressWindow::cleanup()
{
    fx.reset();
}

// The place in the menu is checked by comparing action pointers, which holds in either language.
// The click on Label13 switches the program to English, and the titles already shown must follow
// without a restart.
void TestProgressWindow::theProgramMenuHasItThird()
{
    const QList<QAction*> items = form().info->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[2], form().progress);
    QCOMPARE(TextCompare::plain(form().info->title()), "Программа");
    QCOMPARE(TextCompare::plain(form().progress->text()), "Прогресс");
    fx->click(form().Label13);
    QCOMPARE(TextCompare::plain(form().info->title()), "Program");
    QCOMPARE(TextCompare::plain(form().progress->text()), "Progress");
}

// Follows one reading run through the window's whole life: opening pauses the reading and stores
// the run so far, closing lets the reading go on.
void TestProgressWindow::itOpensOverTheMainWindowWithReadingPaused()
{
    logInRegistered();
    form().HScroll1->setValue(5000);
    fx->startReading("a.txt", QByteArray("one two three four five six ").repeated(20));
    QVERIFY(form().session.isRunning());
    // Six seconds and words shown: a run of less than five, or with none, counts for no day.
    fx->tick(1);
    // Each call adds a tenth of a second, so 60 of them make the six seconds that the chart later
    // shows as 60 / 600.0 = 0.1 minute.
    for (int i = 0; i < 60; ++i)
        form().statistics.Timer2Timer();
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), "Прогресс");
    QCOMPARE(w->parentWidget(), fx->form.get());
    QCOMPARE(w->windowModality(), Qt::WindowModal);
    // Window modality blocks input but leaves isEnabled() of the parent as it was, so the form's
    // own disabling is checked separately.
    QVERIFY(!form().isEnabled());
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().windows.openWindow(), w);
    // The run the window paused is in it already.
    QCOMPARE(w->totals().days, 1);
    // Today is the last bar of the period, whatever its length.
    QCOMPARE(w->chartData().minutes.last(), 60 / 600.0);
    w->close();
    QVERIFY(form().isEnabled());
    QVERIFY(form().session.isRunning());
    // One turn of the event loop lets the closed window be dropped; only after it is
    // progressWindow() expected to return null.
    QTest::qWait(0);
    QVERIFY(!form().windows.progressWindow());
}

// Anna is not registered here: the window must open and close for a new user too, and closing by
// key must enable the form again just as close() does.
void TestProgressWindow::itClosesByEscape()
{
    fx->logIn("Anna");
    ProgressWindow* w = open();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(form().isEnabled());
}

// Checks the computed chart data first and then the series drawn from it, so a failure tells
// whether the calculation or the drawing is at fault.
void TestProgressWindow::theChartsShowTheLastSixtyDays()
{
    logInRegistered();
    // Boris's run falls on 19.12, index 56, a day on which Anna did not read. If runs were not
    // filtered by user, it would show as an extra point and bar there.
    putJournal(annasJournal + JournalEntries{entry("Boris", "2026-12-19T08:00:00", 600, 90)});
    ProgressWindow* w = open();
    QVERIFY(w);
    const JournalDays::ChartData& c = w->chartData();
    // The period includes today: 24.10 is index 0 and 22.12 is index 59, which makes 60 labels.
    QCOMPARE(c.labels.size(), 60);
    QCOMPARE(c.labels.first(), "24.10");
    QCOMPARE(c.labels.last(), "22.12");
    // 17.12 alone, then 20.12 to 22.12: two stretches, the gap not drawn as zero speed.
    const QList<QList<QPointF>> segments{{QPointF(54, 120)},
                                         {QPointF(57, 200), QPointF(58, 150), QPointF(59, 300)}};
    // Days next to each other share a segment and a missing day starts a new one. The run begun at
    // 23:50 on 21.12 counts wholly for that day: 300 words in 2 minutes is 150 at index 58.
    QCOMPARE(c.meanSegments, segments);
    QCOMPARE(c.best, (QList<QPointF>{QPointF(54, 120), QPointF(57, 200), QPointF(58, 150),
                                     QPointF(59, 300)}));
    // Unlike the speed, the minutes have a value for each day, and a day without reading is a
    // plain zero.
    QList<double> minutes(60, 0.0);
    minutes[54] = 1;
    minutes[57] = 1;
    minutes[58] = 2;
    minutes[59] = 0.5;
    QCOMPARE(c.minutes, minutes);

    // What the charts draw is that data.
    // The best runs first, so that the means are drawn over them; the trend after them.
    const QList<QAbstractSeries*> speed = speedChart(w)->series();
    QCOMPARE(speed.size(), 4);
    // The series stand in the order best runs, one line per mean segment, trend. With two segments
    // the trend is at index 3; a journal with another number of gaps would move it.
    auto* trend = qobject_cast<QLineSeries*>(speed[3]);
    QVERIFY(trend);
    // 1.10 is the journal's first day with training, long before the 60 days.
    QCOMPARE(trend->points(), (QList<QPointF>{QPointF(54, 110), QPointF(57, 140),
                                              QPointF(58, 720 / 5.0), QPointF(59, 870 / 5.5)}));
    // Index 0 holds the best runs, so segment k is drawn by series k + 1.
    for (int k = 0; k < 2; ++k) {
        auto* line = qobject_cast<QLineSeries*>(speed[k + 1]);
        QVERIFY(line);
        QCOMPARE(line->points(), segments[k]);
    }
    auto* best = qobject_cast<QScatterSeries*>(speed[0]);
    QVERIFY(best);
    QCOMPARE(best->points(), c.best);
    auto* bars = qobject_cast<QBarSeries*>(minutesChart(w)->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->barSets().size(), 1);
    QBarSet* set = bars->barSets()[0];
    QCOMPARE(set->count(), 60);
    for (int i = 0; i < 60; ++i)
        QCOMPARE(set->at(i), minutes[i]);
}

// The run of 1.10 lies outside the 60 days drawn, yet it counts here: five days and 870 words
// against the four days in the charts.
void TestProgressWindow::theTotalsCoverTheWholeJournal()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QCOMPARE(w->totals().days, 5);
    QCOMPARE(w->totals().minutes, 5.5);
    QCOMPARE(w->totals().words, 870);
    // bestWordsPerMinute is optional, empty while there is no run to take it from, as in the empty
    // journal below. Here the best is 150 words in half a minute.
    QCOMPARE(*w->totals().bestWordsPerMinute, 300.0);
    // The days 20.12, 21.12 and 22.12 follow each other up to today; 17.12 is cut off by the gap
    // before them.
    QCOMPARE(w->totals().currentRun, 3);
    // The 5.5 minutes are shown rounded as 6, while totals() keeps the exact value. The words for
    // day and run change their form with the number.
    COMPARE_TEXT(w->Label2->text(), "5 дней тренировки     Время чтения: 6 мин     870 слов     "
                                    "Лучшая скорость: 300 слов в минуту     3 дня подряд");
    QCOMPARE(w->Label1->text(), "Последние 60 дней");
    QCOMPARE(speedChart(w)->title(), "Слов в минуту");
    QCOMPARE(minutesChart(w)->title(), "Минут чтения в день");
    QCOMPARE(w->Command1->text(), "Экспорт в CSV...");
    const QList<QAbstractSeries*> speed = speedChart(w)->series();
    QCOMPARE(speed[1]->name(), "Среднее за день");
    QCOMPARE(speed[0]->name(), "Лучший подход");
}

// The same journal as in the Russian totals test, so that only the language differs. The English
// totals put the number after a colon and so need no plural forms, and the day labels turn to
// month first.
void TestProgressWindow::textsInEnglish()
{
    logInRegistered(true);
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), "Progress");
    QCOMPARE(w->Label1->text(), "The last 60 days");
    QCOMPARE(speedChart(w)->title(), "Words per minute");
    QCOMPARE(minutesChart(w)->title(), "Minutes of reading a day");
    QCOMPARE(w->Command1->text(), "Export to CSV...");
    QCOMPARE(speedChart(w)->series()[1]->name(), "Mean of the day");
    QCOMPARE(speedChart(w)->series()[0]->name(), "Best run");
    QCOMPARE(w->Label2->text(), "Days of training: 5     Reading time: 6 min     Words: 870     "
                                "Best speed: 300 words a minute     Days in a row: 3");
    QCOMPARE(w->chartData().labels.last(), "12/22");
}

void TestProgressWindow::countsTakeTheRussianPluralForms_data()
{
    QTest::addColumn<int>("n");
    // The forms of "day", "minute" and "word" for n.
    QTest::addColumn<QStringList>("forms");
    // The last digit picks the form, except that 11 and 111 take the form of 5 although they end
    // in 1. 21 and 22 are there to show that the exception stops after the teens.
    QTest::newRow("1") << 1 << QStringList{"день", "минута", "слово"};
    QTest::newRow("2") << 2 << QStringList{"дня", "минуты", "слова"};
    QTest::newRow("5") << 5 << QStringList{"дней", "минут", "слов"};
    QTest::newRow("11") << 11 << QStringList{"дней", "минут", "слов"};
    QTest::newRow("21") << 21 << QStringList{"день", "минута", "слово"};
    QTest::newRow("22") << 22 << QStringList{"дня", "минуты", "слова"};
    QTest::newRow("25") << 25 << QStringList{"дней", "минут", "слов"};
    QTest::newRow("111") << 111 << QStringList{"дней", "минут", "слов"};
}

// The windows start in Russian.
void TestProgressWindow::countsTakeTheRussianPluralForms()
{
    QFETCH(int, n);
    QFETCH(QStringList, forms);
    // The texts under test are templates asked for directly, without a window. The number is
    // expected in front of the noun it governs, so the expected texts differ only in the forms of
    // the row.
    const QString number = QString::number(n) + ' ';
    COMPARE_TEXT(Texts::totalDays.translated(n), number + forms[0] + " тренировки");
    COMPARE_TEXT(Texts::totalMinutes.translated(n), number + forms[1]);
    COMPARE_TEXT(Texts::totalWords.translated(n), number + forms[2]);
    COMPARE_TEXT(Texts::bestSpeed.translated(n),
                 "Лучшая скорость: " + number + forms[2] + " в минуту");
    COMPARE_TEXT(Texts::currentRun.translated(n), number + forms[0] + " подряд");
}

// Covers two kinds of nothing: no user, when the window must not open at all, and a user without
// runs, when it opens with zeros and a text in place of the best speed.
void TestProgressWindow::anEmptyJournal()
{
    // Before the login there is nobody's journal: the command is greyed.
    QVERIFY(!form().progress->isEnabled());
    // A disabled QAction ignores trigger(), so no window may come of this call.
    form().progress->trigger();
    QVERIFY(!form().windows.progressWindow());
    fx->logIn("Anna");
    QVERIFY(form().progress->isEnabled());
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->chartData().meanSegments.isEmpty());
    COMPARE_TEXT(w->Label2->text(), "0 дней тренировки     Время чтения: 0 мин     0 слов     "
                                    "Лучшая скорость: пока нет     0 дней подряд");
    // Looking at the journal must not create the database for a user who has not registered.
    QVERIFY(!QFile::exists(fx->dataDir() + "velorn.sqlite"));
}

// Opens the day table from a bar and from a point of the mean, and checks its cells, the check of
// understanding among them.
void TestProgressWindow::aDayClickedShowsItsRuns()
{
    logInRegistered();
    JournalEntries journal = annasJournal;
    // One tenth of a second without words is too little for a day of training, yet the table lists
    // the run, with 0,0 minutes and speed 0.
    journal << entry("Anna", "2026-12-22T10:30:00", 1, 0); // kept, though it counts for nothing
    journal.last().textName = "Текст из буфера обмена";
    journal.last().mode = JournalEntry::Mode::Accidental;
    // The run is found by its start and not by its index, so entries can be added to the shared
    // journal without shifting it.
    for (JournalEntry& e : journal)
        if (e.startedAt == JournalEntry::fromIsoTime("2026-12-22T09:00:00")) {
            e.questions = 5; // the run's check of understanding
            e.right = 4;
        }
    putJournal(journal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->Table1->isHidden());
    auto* bars = qobject_cast<QBarSeries*>(minutesChart(w)->series().value(0));
    // Signals are public in Qt, so the chart's own click signal can be emitted here. This tests
    // the connection without depending on where the bar lies in pixels.
    Q_EMIT bars->barSets()[0]->clicked(59);
    QVERIFY(!w->Table1->isHidden());
    QCOMPARE(w->Label3->text(), "Подходы 22.12.2026");
    QCOMPARE(w->Table1->rowCount(), 2);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << w->Table1->horizontalHeaderItem(c)->text();
    QCOMPARE(headers,
             (QStringList{"Начало", "Минуты", "Слов в минуту", "N", "T, мс", "Режим", "Текст"}));
    QStringList first;
    QStringList second;
    for (int c = 0; c < 7; ++c) {
        first << w->Table1->item(0, c)->text();
        second << w->Table1->item(1, c)->text();
    }
    QCOMPARE(first, (QStringList{"09:00:00", "0,5", "300", "30", "600", "фиксированный",
                                 "Книга, том 1.txt"}));
    QCOMPARE(second, (QStringList{"10:30:00", "0,0", "0", "30", "600", "случайный",
                                  "Текст из буфера обмена"}));
    // The check of understanding: the share right and the speed times it; empty without one.
    QCOMPARE(w->Table1->horizontalHeaderItem(7)->text(), "Понято");
    QCOMPARE(w->Table1->horizontalHeaderItem(8)->text(), "Скорость с пониманием");
    // 4 right answers of 5 give 80 %, and the speed with understanding is 300 * 0.8 = 240. The
    // second run has no questions, so its two cells are empty rather than 0.
    QCOMPARE(w->Table1->item(0, 7)->text(), "80 %");
    QCOMPARE(w->Table1->item(0, 8)->text(), "240");
    QCOMPARE(w->Table1->item(1, 7)->text(), "");
    QCOMPARE(w->Table1->item(1, 8)->text(), "");
    QVERIFY2(
        w->Label2->text().contains("Понято: 80 %     Скорость с пониманием: 240 слов в минуту"),
        qPrintable(w->Label2->text()));
    // A point of the day's mean does the same for its day.
    auto* line = qobject_cast<QLineSeries*>(speedChart(w)->series()[1]);
    // A clicked point carries its day in x, so 54 opens 17.12; the y value has no part in choosing
    // the day.
    Q_EMIT line->clicked(QPointF(54, 120));
    QCOMPARE(w->Table1->rowCount(), 1);
    QCOMPARE(w->Label3->text(), "Подходы 17.12.2026");
}

// Checks the refusal, the removal, and the state afterwards, in which a repeated key press must
// not reach another run.
void TestProgressWindow::aRunIsRemovedAfterAQuestion()
{
    logInRegistered();
    JournalEntries journal = annasJournal;
    journal << entry("Anna", "2026-12-22T10:30:00", 600, 100);
    putJournal(journal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->Command3->isHidden());
    w->DayClick(59);
    QVERIFY(!w->Command3->isHidden());
    QVERIFY(!w->Command3->isEnabled()); // until a run is chosen
    QCOMPARE(w->Command3->text(), "Удалить подход...");
    QCOMPARE(w->Table1->rowCount(), 2);
    // Half a minute at 09:00 and a full one at 10:30 make 1.5; the removal below must take off
    // exactly the second.
    QCOMPARE(w->chartData().minutes[59], 1.5);
    w->Table1->selectRow(1);
    // The answer has to be in the queue before the click, which shows the question and takes the
    // answer at once.
    fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->click(w->Command3);
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text,
             "Удалить из журнала подход 22.12.2026, начатый в 10:30:00?");
    // No is the default: an Enter too many keeps the run.
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::YesNoQuestion | Platform::DefaultNo));
    QCOMPARE(w->Table1->rowCount(), 2);
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->click(w->Command3);
    // The run is gone from the table, the chart and the totals.
    QCOMPARE(w->Table1->rowCount(), 1);
    QCOMPARE(w->Table1->item(0, 0)->text(), "09:00:00");
    QCOMPARE(w->chartData().minutes[59], 0.5);
    QCOMPARE(w->totals().words, 870);
    // The form's journal is compared whole, so the removal has taken out that one run and changed
    // nothing in the others.
    QCOMPARE(form().journal.entries(), annasJournal);
    // No other run is chosen in its place: the command is greyed, a second Enter asks nothing.
    QVERIFY(w->Table1->selectionModel()->selectedRows().isEmpty());
    // A table often selects a neighbouring row when the current one goes. With the button enabled
    // and focused, a second Enter would then ask about a run nobody chose.
    QVERIFY(!w->Command3->isEnabled());
    QVERIFY(!w->Command3->hasFocus());
    QTest::keyClick(w->Command3, Qt::Key_Return);
    // Called directly, past the greyed button: the slot itself must do nothing without a selected
    // row. The number of boxes stays at 2, one for No and one for Yes.
    w->RemoveClick();
    QCOMPARE(fx->platform.boxes.size(), 2);
    QCOMPARE(form().journal.entries(), annasJournal);
    w->Table1->selectRow(0);
    QVERIFY(w->Command3->isEnabled());
}

// Clearing takes one user's runs and no others. The question counts Anna's 5 runs, not the 6 in
// the database.
void TestProgressWindow::theJournalIsClearedAfterAQuestionNamingItsRuns()
{
    logInRegistered();
    putJournal(annasJournal + JournalEntries{entry("Boris", "2026-12-19T08:00:00", 600, 90)});
    ProgressWindow* w = open();
    QVERIFY(w);
    QCOMPARE(w->Command4->text(), "Очистить журнал...");
    fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->click(w->Command4);
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text, "Удалить весь журнал: 5 подходов? Их не вернуть.");
    QCOMPARE(w->totals().days, 5);
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->click(w->Command4);
    QCOMPARE(w->totals().days, 0);
    QVERIFY(w->chartData().meanSegments.isEmpty());
    QCOMPARE(form().journal.entries(), JournalEntries());
    // Another user's runs stay.
    QString why;
    // A store of its own reads the file afresh, so the check sees what was written to disk and not
    // what the window or the form holds in memory.
    std::unique_ptr<JournalStore> store =
        SqlJournalStore::openFile(fx->dataDir() + "velorn.sqlite", why);
    QCOMPARE(store->entriesFor("Boris", {}, {}, why)->size(), 1);
    QCOMPARE(store->daySums("Anna", {}, JournalDays::Kind::All, why)->size(), 0);
}

// Joins two sources: the runs of the journal, gathered by text name, and the reading place kept
// for a book, which supplies the percentage.
void TestProgressWindow::theTextsReadInASortableTable()
{
    logInRegistered(true);
    JournalEntries journal = annasJournal;
    journal << entry("Anna", "2026-12-21T07:00:00", 1200, 500);
    journal.last().textName = "b.txt";
    journal << entry("Anna", "2026-12-19T07:00:00", 600, 300);
    journal.last().textName = "Текст из буфера обмена";
    putJournal(journal);
    {
        // The braces end the life of the query and the file before the window opens the same
        // database.
        DatabaseFile file;
        QCOMPARE(file.open(fx->dataDir() + "velorn.sqlite"), DatabaseFile::Fault::None);
        QSqlQuery q(file.connection());
        // The book is known by its path and the journal by a bare name; "b.txt" at the end of the
        // path is what ties this row to the run above.
        QVERIFY(q.exec("INSERT INTO books(id, path, size, head_hash) VALUES(7, '/texts/b.txt', 1, "
                       "x'00')"));
        QVERIFY(q.exec("INSERT INTO places(user, book, chars_read, percent, kept_on) "
                       "VALUES('Anna', 7, 100, 42.5, '2026-12-21')"));
    }
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->Table2->isHidden());
    QCOMPARE(w->Command2->text(), "Texts read");
    fx->click(w->Command2);
    QVERIFY(!w->Table2->isHidden());
    QCOMPARE(w->Label3->text(), "Texts read");
    QCOMPARE(w->Table2->rowCount(), 3);
    const auto row = [w](int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << w->Table2->item(r, c)->text();
        return cells;
    };
    // The last read first, its time in the language's short form.
    const auto at = [](const char* when) {
        // The expected time is built with the same locale and format, because Qt's short form can
        // vary in its spacing. The check on "12/22/26" further down pins the part that must not
        // vary.
        return QLocale(QLocale::English, QLocale::UnitedStates)
            .toString(JournalEntry::fromIsoTime(when), QLocale::ShortFormat);
    };
    // The five runs of the shared journal are one text: 5.5 minutes and 870 / 5.5 = 158 words a
    // minute, dated by the latest of them. It has no kept place, so its percentage is empty.
    QCOMPARE(row(0),
             (QStringList{"Книга, том 1.txt", at("2026-12-22T09:00:00"), "", "5.5", "158"}));
    QCOMPARE(row(1), (QStringList{"b.txt", at("2026-12-21T07:00:00"), "42.5 %", "2.0", "250"}));
    // The name was stored in Russian but is shown in the language of the window, so the stored
    // text is recognised as the clipboard's and not shown as it is.
    QCOMPARE(row(2),
             (QStringList{"Text from clipboard", at("2026-12-19T07:00:00"), "", "1.0", "300"}));
    QVERIFY(row(0)[1].startsWith("12/22/26"));
    // The speeds are 158, 250 and 300, so the clipboard's row comes first. In the next sort only
    // b.txt has a percentage, and the empty cells must stay below it.
    w->Table2->sortByColumn(4, Qt::DescendingOrder);
    QCOMPARE(w->Table2->item(0, 0)->text(), "Text from clipboard");
    w->Table2->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(w->Table2->item(0, 0)->text(), "b.txt");
    // A day clicked gives the table back to its runs.
    w->DayClick(59);
    QVERIFY(w->Table2->isHidden());
    QVERIFY(!w->Table1->isHidden());
}

// Setting a spin box is enough to store the goal and draw it; no further button is pressed. The
// window opened the second time must read both goals back.
void TestProgressWindow::goalsAreKeptAndDrawn()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QCOMPARE(w->Spin1->value(), 0);
    QCOMPARE(w->Spin2->value(), 0);
    QCOMPARE(w->Label4->text(), "Цель на день, минут:");
    w->Spin1->setValue(20);
    w->Spin2->setValue(500);
    // The target above every day lifts the axis; both goals are lines across the period.
    QVERIFY(w->chartData().speedAxis.top >= 550);
    const QList<QAbstractSeries*> speed = speedChart(w)->series();
    auto* target = qobject_cast<QLineSeries*>(speed.last());
    QVERIFY(target);
    QCOMPARE(target->name(), "Целевая скорость");
    // The line runs from -0.5 to 59.5 because each day takes a whole unit centred on its index, so
    // it reaches the outer edges of the first and last bars.
    QCOMPARE(target->points(), (QList<QPointF>{QPointF(-0.5, 500), QPointF(59.5, 500)}));
    const QList<QAbstractSeries*> minutes = minutesChart(w)->series();
    QCOMPARE(minutes.size(), 2);
    QCOMPARE(qobject_cast<QLineSeries*>(minutes[1])->points(),
             (QList<QPointF>{QPointF(-0.5, 20), QPointF(59.5, 20)}));
    // Today's half minute is rounded to 1 here, as in the totals, while the goal counts whole
    // minutes.
    QVERIFY2(w->Label2->text().endsWith("Сегодня: 1 мин из 20 мин"), qPrintable(w->Label2->text()));
    w->close();
    QTest::qWait(0);
    w = open();
    QVERIFY(w);
    QCOMPARE(w->Spin1->value(), 20);
    QCOMPARE(w->Spin2->value(), 500);
}

// A goal set before the registration has no database to go to, so it must be held and written once
// the user registers.
void TestProgressWindow::aNewUsersGoalsAreKeptWhenTheyRegister()
{
    fx->logIn("Anna");
    ProgressWindow* w = open();
    QVERIFY(w);
    w->Spin1->setValue(15);
    w->close();
    QTest::qWait(0);
    // Not in the database before the registration.
    QVERIFY(!QFile::exists(fx->dataDir() + "velorn.sqlite"));
    // Closing the program asks a new user whether to register. Yes is queued for that question,
    // and after the restart the goal can only come from the disk.
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->closeWindow();
    fx->restart();
    fx->platform.boxes.clear();
    fx->logIn("Anna");
    w = open();
    QVERIFY(w);
    QCOMPARE(w->Spin1->value(), 15);
}

// A period changes the charts and their labels but not the totals, which still count five days at
// the end.
void TestProgressWindow::aPeriodChosenDrawsItsDays()
{
    logInRegistered(true);
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i)
        items << w->Combo1->itemText(i);
    QCOMPARE(items, (QStringList{"7 days", "30 days", "60 days", "90 days", "365 days",
                                 "The whole journal"}));
    QCOMPARE(w->Combo1->currentText(), "60 days");
    // Choosing the item is followed by the slot that applies it; the tests of this window use the
    // two calls as a pair.
    w->Combo1->setCurrentIndex(0);
    w->PeriodClick();
    QCOMPARE(w->Label1->text(), "The last 7 days");
    QCOMPARE(w->chartData().labels,
             (QStringList{"12/16", "12/17", "12/18", "12/19", "12/20", "12/21", "12/22"}));
    // Without a goal the minutes chart has its bars alone. One series here and two axes in the
    // speed chart show that a redraw replaces the old ones instead of adding to them.
    QCOMPARE(minutesChart(w)->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(minutesChart(w)->series()[0]);
    QCOMPARE(bars->barSets()[0]->count(), 7);
    QCOMPARE(speedChart(w)->axes().size(), 2);
    QCOMPARE(speedChart(w)->series()[0]->name(), "Best run");
    w->Combo1->setCurrentIndex(5);
    w->PeriodClick();
    QCOMPARE(w->Label1->text(), "The whole journal");
    // From the first day with training, 1.10, to today.
    QCOMPARE(w->chartData().labels.size(), 83);
    QCOMPARE(w->chartData().minutes.first(), 1.0);
    QCOMPARE(w->totals().days, 5);
}

namespace {
// The days of the minutes chart with reading, as "index:minutes", from the bars drawn.
QStringList minutesDrawn(const ProgressWindow* w)
{
    // Reads the bar set rather than chartData(), so it proves what is on the chart. A missing
    // series or set gives an empty list, which fails the comparison instead of crashing.
    QStringList days;
    const auto* bars = qobject_cast<QBarSeries*>(minutesChart(w)->series().value(0));
    const QBarSet* set = bars ? bars->barSets().value(0) : nullptr;
    for (int i = 0; set && i < set->count(); ++i)
        if (set->at(i) > 0)
            days << QStringLiteral("%1:%2").arg(i).arg(set->at(i));
    return days;
}
// The days of the speed chart's mean, as "index:words a minute".
QStringList meansDrawn(const ProgressWindow* w)
{
    // Rounded to whole words: 700 words in 3 minutes, 233.33, become "58:233". The breaks between
    // segments are lost in the list, so it tells the days and speeds but not the gaps.
    QStringList days;
    for (const QList<QPointF>& segment : w->chartData().meanSegments)
        for (const QPointF& p : segment)
            days << QStringLiteral("%1:%2").arg(p.x()).arg(std::round(p.y()));
    return days;
}
} // namespace

// Filters the charts by kind of reading and checks that everything else, the totals, today's goal
// and the day table, still covers all runs.
void TestProgressWindow::aKindOfReadingChosenDrawsItsRunsAlone()
{
    logInRegistered(true);
    JournalEntries journal = annasJournal;
    // 18.12 gets a run of words only, and 21.12 gets one beside a run in chunks. This separates a
    // day that vanishes under the filter from a day whose sums merely shrink.
    for (const char* when : {"2026-12-18T08:00:00", "2026-12-21T10:00:00"}) {
        JournalEntry words = entry("Anna", when, 600, 400);
        words.mode = JournalEntry::Mode::Words;
        words.symbols = 1;
        journal << words;
    }
    journal[2].mode = JournalEntry::Mode::Accidental; // chunks too
    putJournal(journal);
    ProgressWindow* w = open();
    QVERIFY(w);
    w->Spin1->setValue(10);
    QCOMPARE(w->Label6->text(), "Mode:");
    QCOMPARE(w->Combo2->accessibleName(), "Mode of the charts");
    QStringList items;
    for (int i = 0; i < w->Combo2->count(); ++i)
        items << w->Combo2->itemText(i);
    QCOMPARE(items, (QStringList{"All", "Chunks", "One word at a time"}));
    QCOMPARE(w->kind(), JournalDays::Kind::All);
    // Kept to compare after each filter has been used. There are six training days because 18.12
    // is new, while 21.12 was there already.
    const QString totals = w->Label2->text();
    QVERIFY2(totals.contains("Days of training: 6"), qPrintable(totals));
    QVERIFY2(totals.contains("Today: 1 min of 10 min"), qPrintable(totals));
    QCOMPARE(minutesDrawn(w), (QStringList{"54:1", "55:1", "57:1", "58:3", "59:0.5"}));
    QCOMPARE(meansDrawn(w), (QStringList{"54:120", "55:400", "57:200", "58:233", "59:300"}));

    // Reached from the period by Tab, and stepped along by the arrows.
    w->activateWindow();
    // Keyboard focus moves only in an active window, so the Tab key would prove nothing before
    // this wait has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Combo2);
    // The arrow alone must redraw the charts; no slot is called by hand for this box, unlike for
    // the period.
    QTest::keyClick(w->Combo2, Qt::Key_Down);
    QCOMPARE(w->kind(), JournalDays::Kind::Chunks);
    // On 21.12 the chunks keep 2 of the 3 minutes, and 18.12 is gone. The run of 20.12 stays
    // although its mode is Accidental, since that counts as chunks.
    QCOMPARE(minutesDrawn(w), (QStringList{"54:1", "57:1", "58:2", "59:0.5"}));
    QCOMPARE(meansDrawn(w), (QStringList{"54:120", "57:200", "58:150", "59:300"}));
    QTest::keyClick(w->Combo2, Qt::Key_Down);
    QCOMPARE(w->kind(), JournalDays::Kind::Words);
    QCOMPARE(minutesDrawn(w), (QStringList{"55:1", "58:1"}));
    QCOMPARE(meansDrawn(w), (QStringList{"55:400", "58:400"}));
    // The totals and today's goal stay those of every run.
    QCOMPARE(w->Label2->text(), totals);
    // A period chosen keeps the kind.
    w->Combo1->setCurrentIndex(0);
    w->PeriodClick();
    QCOMPARE(w->kind(), JournalDays::Kind::Words);
    // In the 7 days from 16.12 on, 18.12 is index 2 and 21.12 is index 5; they were 55 and 58 in
    // the 60 days.
    QCOMPARE(minutesDrawn(w), (QStringList{"2:1", "5:1"}));
    // A run taken away leaves the chart of its kind.
    w->DayClick(5);
    QCOMPARE(w->Table1->rowCount(), 2); // the day's runs of every kind
    // Rows go by start time, so row 0 is the run in words at 10:00 and row 1 the one at 23:50.
    // Removing the first must empty its day in this filter.
    w->Table1->selectRow(0);
    fx->platform.answers.enqueue(Platform::AnswerYes);
    w->RemoveClick();
    QCOMPARE(minutesDrawn(w), QStringList{"2:1"});
    QCOMPARE(w->kind(), JournalDays::Kind::Words);

    // The choice is the window's own: opened again, it shows every run.
    w->close();
    QTest::qWait(0);
    w = open();
    QVERIFY(w);
    QCOMPARE(w->kind(), JournalDays::Kind::All);
}

// Points and bars lead to the same tip, built from the day's index. The signals are emitted
// directly, so no mouse has to be placed over a mark.
void TestProgressWindow::hoveringAPointOrBarTellsTheDay()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    const QList<QAbstractSeries*> speed = speedChart(w)->series();
    // Series 2 is the second mean segment, from 20.12 to 22.12. Its points must be connected like
    // those of the first.
    auto* line = qobject_cast<QLineSeries*>(speed[2]);
    QVERIFY(line);
    Q_EMIT line->hovered(QPointF(58, 150), true);
    QVERIFY(QToolTip::isVisible());
    COMPARE_TEXT(QToolTip::text(), "21.12.2026\n150 слов в минуту\n2 мин\n1 подход");
    auto* best = qobject_cast<QScatterSeries*>(speed[0]);
    Q_EMIT best->hovered(QPointF(59, 300), true);
    COMPARE_TEXT(QToolTip::text(), "22.12.2026\n300 слов в минуту\n1 мин\n1 подход");
    auto* bars = qobject_cast<QBarSeries*>(minutesChart(w)->series().value(0));
    // A bar set's signal has the state first and the index second, the reverse of the point and
    // state of a line.
    Q_EMIT bars->barSets()[0]->hovered(true, 57);
    COMPARE_TEXT(QToolTip::text(), "20.12.2026\n200 слов в минуту\n1 мин\n1 подход");
    // A day without training tells its date and nothing read.
    COMPARE_TEXT(w->dayTip(0), "24.10.2026\n0 мин\n0 подходов");
    // The tip belongs to the whole application and would otherwise stay in view into the next
    // test.
    QToolTip::hideText();
}

// Goes from a journal without checks, where the third chart is hidden, to one with them, where its
// data, place, margins and axis are checked.
void TestProgressWindow::theShareUnderstoodHasAChartWhenThePeriodHasChecks()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    // A user who never checked sees no chart of it, nor an empty one.
    QVERIFY(w->Chart3);
    QVERIFY(w->Chart3->isHidden());
    QVERIFY(w->chartData().understoodSegments.isEmpty());
    QVERIFY(!w->dayTip(59).contains("понято"));
    w->close();
    QTest::qWait(0);

    JournalEntries journal = annasJournal;
    // Takes the run by its index in annasJournal. The shares that follow are 4 / 5 = 80, 2 / 4 =
    // 50 and 3 / 3 = 100 percent.
    const auto checked = [&](qsizetype run, int questions, int right) {
        journal[run].questions = questions;
        journal[run].right = right;
    };
    checked(1, 5, 4); // 17.12
    checked(2, 4, 2); // 20.12
    checked(3, 3, 3); // 21.12
    JournalEntry words = entry("Anna", "2026-12-18T08:00:00", 600, 400);
    words.mode = JournalEntry::Mode::Words; // unchecked
    // Boris answers nothing right on 22.12. Anna has no check on that day, so a point at index 59
    // would mean that his run was counted.
    JournalEntry boris = entry("Boris", "2026-12-22T08:00:00", 600, 100);
    boris.questions = 5;
    boris.right = 0;
    // On a screen 768 pixels high, the least the window is made for.
    w = openOn(QSize(1024, 768), journal + JournalEntries{words, boris});
    QVERIFY(w);
    // The line breaks at days without a check even if there was reading: 18.12 has a run but no
    // questions, so index 54 stands alone.
    const QList<QList<QPointF>> segments{{QPointF(54, 80)}, {QPointF(57, 50), QPointF(58, 100)}};
    QCOMPARE(w->chartData().understoodSegments, segments);
    QVERIFY(w->Chart3->isVisible());
    QChart* chart = qobject_cast<QChartView*>(w->Chart3)->chart();
    const QList<QAbstractSeries*> drawn = chart->series();
    QCOMPARE(drawn.size(), 2);
    for (int k = 0; k < 2; ++k) {
        auto* line = qobject_cast<QLineSeries*>(drawn[k]);
        QVERIFY(line);
        QCOMPARE(line->points(), segments[k]);
    }
    // Under the speed and over the minutes, its days at theirs.
    QTRY_VERIFY(w->Chart1->geometry().bottom() < w->Chart3->geometry().top());
    QTRY_VERIFY(w->Chart3->geometry().bottom() < w->Chart2->geometry().top());
    QTRY_VERIFY(std::abs(chart->plotArea().left() - speedChart(w)->plotArea().left()) < 1);
    QTRY_VERIFY(std::abs(chart->plotArea().right() - minutesChart(w)->plotArea().right()) < 1);
    // And stay so: a margin moved to line them up is not moved again and again.
    const auto margins = [&] {
        return QList<QMargins>{speedChart(w)->margins(), chart->margins(),
                               minutesChart(w)->margins()};
    };
    // Changing a margin changes the plot area, which could call for another change. Equal margins
    // after 200 ms of events show that the alignment has come to rest.
    const QList<QMargins> settled = margins();
    QTest::qWait(200);
    QCOMPARE(margins(), settled);
    // With a day's runs open the plots are lower: an amount axis's title that no longer fits
    // along its plot goes rather than stand cut.
    const auto titlesFit = [&] {
        for (QChart* c : {speedChart(w), minutesChart(w)}) {
            QAbstractAxis* y = c->axes(Qt::Vertical).value(0);
            const qreal along = QFontMetricsF(y->titleFont()).horizontalAdvance(y->titleText());
            // Fails both ways: when a title too long for the plot is still shown, and when one
            // that fits has been hidden.
            if (y->isTitleVisible() != (along <= c->plotArea().height()))
                return false;
        }
        return true;
    };
    // The title is in sight before the day table opens; otherwise its absence afterwards would not
    // show that the lower plot caused it.
    QVERIFY(speedChart(w)->axes(Qt::Vertical).value(0)->isTitleVisible());
    auto* dayBars = qobject_cast<QBarSeries*>(minutesChart(w)->series().value(0));
    Q_EMIT dayBars->barSets()[0]->clicked(57);
    QVERIFY(!w->Table1->isHidden());
    QTRY_VERIFY(titlesFit());
    QTest::qWait(100);
    // Checked again after a pause, since hiding a title changes the layout and could make it come
    // and go by turns.
    QVERIFY(titlesFit());
    auto* share = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(share);
    QCOMPARE(share->min(), 0.0);
    QVERIFY(share->max() > 100 && share->max() < 110); // a mark at 100 % seen whole
    QCOMPARE(chart->title(), "Доля понятого за день");
    // A printf pattern, in which the doubled sign prints a single percent sign after the number.
    QCOMPARE(share->labelFormat(), "%d %%"); // "100 %": the title names what
    QVERIFY(!chart->legend()->isVisible());  // its title names its one line
    // A day's point tells its share; so does its speed's.
    Q_EMIT qobject_cast<QLineSeries*>(drawn[1])->hovered(QPointF(57, 50), true);
    COMPARE_TEXT(QToolTip::text(), "20.12.2026\n200 слов в минуту\nпонято 50 %\n1 мин\n1 подход");
    Q_EMIT qobject_cast<QLineSeries*>(speedChart(w)->series()[1])->hovered(QPointF(54, 120), true);
    COMPARE_TEXT(QToolTip::text(), "17.12.2026\n120 слов в минуту\nпонято 80 %\n1 мин\n1 подход");
    QToolTip::hideText();
    QCOMPARE(Texts::dayUnderstood.inLanguage("en").arg(83), "83 % understood");
    QCOMPARE(Texts::understoodChart.inLanguage("en"), "Share understood a day");
    // A kind without checks has no chart of them; back to every kind, it is there again.
    w->Combo2->setCurrentIndex(2);
    QCOMPARE(w->kind(), JournalDays::Kind::Words);
    QVERIFY(w->chartData().understoodSegments.isEmpty());
    QVERIFY(w->Chart3->isHidden());
    // Index 1 is the chunks. All of Anna's checked runs here are chunks, so the segments equal
    // those of the unfiltered journal.
    w->Combo2->setCurrentIndex(1);
    QCOMPARE(w->chartData().understoodSegments, segments);
    QVERIFY(w->Chart3->isVisible());
    // So is a period without one.
    w->Combo1->setCurrentIndex(0); // 7 days: from 16.12
    w->PeriodClick();
    QCOMPARE(w->chartData().understoodSegments,
             (QList<QList<QPointF>>{{QPointF(1, 80)}, {QPointF(4, 50), QPointF(5, 100)}}));
}

// One run of 100000 words a minute must not press the other days flat against the axis, so it is
// kept out of the scale and marked at the upper edge.
void TestProgressWindow::aRunFarAboveTheRestIsDrawnAtTheTop()
{
    logInRegistered(true);
    putJournal(annasJournal +
               JournalEntries{entry("Anna", "2026-12-19T08:00:00", 600, 100000),
                              // Too short to count: a tenth of a second, no day of training.
                              entry("Anna", "2026-12-18T08:00:00", 1, 3)});
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const JournalDays::ChartData& c = w->chartData();
    // The data keeps the true speed at its day, 19.12, index 56. The drawn mark has the same x but
    // a lower y, one that fits the axis.
    QCOMPARE(c.beyond, (QList<QPointF>{QPointF(56, 100000)}));
    QVERIFY(c.speedAxis.top < 400);
    // 3 words in a tenth of a second would be 1800 a minute. Such a run is left out of the scale,
    // the marks and the minutes.
    QCOMPARE(c.minutes[55], 0.0);
    QChart* chart = speedChart(w);
    const QList<QAbstractSeries*> speed = chart->series();
    auto* beyond = qobject_cast<QScatterSeries*>(speed.last());
    QVERIFY(beyond);
    QCOMPARE(beyond->name(), "Beyond the axis");
    // Its mark whole inside the plot, under the top edge; no best run's dot at its day.
    QCOMPARE(beyond->points().size(), 1);
    const auto markInside = [&] {
        // The marker has its size in pixels and its place in axis values, so the point is mapped
        // to the chart first and the whole square around it is tested against the plot.
        const QPointF at = chart->mapToPosition(beyond->points().first(), beyond);
        const qreal half = beyond->markerSize() / 2;
        const QRectF mark(at.x() - half, at.y() - half, 2 * half, 2 * half);
        return chart->plotArea().contains(mark);
    };
    QTRY_VERIFY(markInside());
    QCOMPARE(beyond->points().first().x(), 56.0);
    // The day's mean goes up to the mark, its point whole too, not cut by the top edge.
    QLineSeries* mean = nullptr;
    // Other lines, such as the trend, may have a point at 56 too. The mean segments are told apart
    // by their empty object name.
    for (QAbstractSeries* series : speed)
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->objectName().isEmpty())
            for (const QPointF& p : line->points())
                if (p.x() == 56)
                    mean = line;
    QVERIFY(mean);
    const auto meanAtMark = [&] {
        for (const QPointF& p : mean->points())
            if (p.x() == 56)
                return p.y() == beyond->points().first().y();
        return false;
    };
    QTRY_VERIFY(meanAtMark());
    auto* best = qobject_cast<QScatterSeries*>(speed[0]);
    for (const QPointF& p : best->points())
        QVERIFY(p.x() != 56);
    // And so after a resize, with another plot height.
    w->resize(w->width(), w->height() - 120);
    QTRY_VERIFY(markInside());
    QTRY_VERIFY(meanAtMark());
    // The point emitted has the lowered y, yet the tip must tell the real 100,000: the day is
    // looked up by x.
    Q_EMIT beyond->hovered(beyond->points().first(), true);
    QCOMPARE(QToolTip::text(), "12/19/26\n100,000 words a minute\n1 min\nRuns: 1");
    QToolTip::hideText();
}

// Both charts share their days, so a bar must stand right under its point although the labels of
// the two amount axes differ in width.
void TestProgressWindow::theChartsLineUpAndNameTheirUnits()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    // To the pixel: margins are whole pixels.
    const auto offBy = [w](auto edge) {
        return std::abs(edge(speedChart(w)->plotArea()) - edge(minutesChart(w)->plotArea()));
    };
    QTRY_VERIFY(offBy([](const QRectF& r) { return r.left(); }) < 1);
    QTRY_VERIFY(offBy([](const QRectF& r) { return r.right(); }) < 1);
    // And after a resize and another period, whose labels differ.
    w->resize(w->width() - 150, w->height());
    w->Combo1->setCurrentIndex(5);
    w->PeriodClick();
    QTRY_VERIFY(offBy([](const QRectF& r) { return r.left(); }) < 1);
    QTRY_VERIFY(offBy([](const QRectF& r) { return r.right(); }) < 1);
    // Two plots squeezed to nothing would also line up; this rules that out.
    QVERIFY(speedChart(w)->plotArea().width() > 100);
    QChart* speed = speedChart(w);
    QCOMPARE(speed->axes(Qt::Vertical)[0]->titleText(), "слов в минуту");
    QCOMPARE(speed->axes(Qt::Horizontal)[0]->titleText(), "Дата");
    QCOMPARE(minutesChart(w)->axes(Qt::Vertical)[0]->titleText(), "минут");
    QCOMPARE(w->font().family(), QFont(DesignFont::face).family());
}

// Checks the form of totals past an hour and past a thousand. 755 minutes are 12 * 60 + 35.
void TestProgressWindow::largeTotalsInHoursAndGroupedNumbers()
{
    logInRegistered();
    // 12 h 35 min in 755 runs of a minute, 218 251 words.
    JournalEntries many;
    // 754 runs have 200 words, 150800 together, and the first takes the remaining 67451, so the
    // sum is exactly 218251.
    for (int i = 0; i < 755; ++i)
        many << entry("Anna", "2026-12-22T08:00:00", 600, i == 0 ? 218251 - 754 * 200 : 200);
    putJournal(many);
    ProgressWindow* w = open();
    QVERIFY(w);
    QVERIFY2(w->Label2->text().contains(QString::fromUtf8("Время чтения: 12 ч 35 мин")),
             qPrintable(w->Label2->text()));
    QVERIFY2(w->Label2->text().contains(QString::fromUtf8("218\u00a0251 слов")),
             qPrintable(w->Label2->text()));
    // The argument is in tenths of a second: 515 * 600 is 515 minutes, or 8 hours and 35 minutes.
    QCOMPARE(ProgressWindow::duration(515 * 600), "8 ч 35 мин");
}

// Proves the export by reading the file back: the entries parsed must equal those laid into the
// database, field by field.
void TestProgressWindow::exportWritesTheJournalAsCsv()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    const QString path = fx->texts.filePath("journal.csv");
    fx->platform.savePaths.enqueue(path);
    fx->click(w->Command1);
    QCOMPARE(fx->platform.saveDialogs.size(), 1);
    QCOMPARE(fx->platform.saveDialogs[0][0], "Экспорт журнала");
    // Only the end of the proposed path is checked, since the folder before it depends on the
    // machine; the name carries today's date.
    QVERIFY(fx->platform.saveDialogs[0][1].endsWith("velorn-journal-2026-12-22.csv"));
    QCOMPARE(fx->platform.saveDialogs[0][2], "Файлы CSV (*.csv)");
    // The dialog must belong to the progress window, because the main window is disabled while
    // this one is open.
    QCOMPARE(fx->platform.pickerOwners.last(), w);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const auto back = JournalCsv::read(f.readAll(), "Anna");
    // The reader returns either entries or something else in one variant; get_if gives null in the
    // second case, so bad CSV fails the test instead of throwing.
    const auto* entries = std::get_if<JournalEntries>(&back);
    QVERIFY(entries);
    QCOMPARE(*entries, annasJournal);
    // Where the file went is said.
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::OkInformation));
    QCOMPARE(fx->platform.boxes[0].title, "Экспорт журнала");
    QCOMPARE(fx->platform.boxes[0].text, "Журнал записан в файл\n\n" + path);
}

// The exported file must not depend on the language of the program, or one journal would give two
// different files.
void TestProgressWindow::exportNamesTheClipboardAlikeInBothLanguages()
{
    logInRegistered();
    JournalEntries journal = annasJournal;
    journal << entry("Anna", "2026-12-22T10:00:00", 600, 100);
    journal.last().textName = JournalEntry::clipboardName();
    // Kept before under the language's name: the same run for the journal.
    journal << entry("Anna", "2026-12-22T11:00:00", 600, 100);
    journal.last().textName = "Text from clipboard";
    putJournal(journal);
    // Opens, exports and closes, so the window can be opened again after the restart. A file that
    // cannot be read gives an empty array, which the check for emptiness below catches.
    const auto exported = [this](const QString& name) {
        ProgressWindow* w = open();
        const QString path = fx->texts.filePath(name);
        fx->platform.savePaths.enqueue(path);
        fx->click(w->Command1);
        w->close();
        QTest::qWait(0);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray russian = exported("ru.csv");
    // The restart keeps the data folder, so the second export reads the same journal under an
    // English login.
    fx->restart();
    fx->logIn("Anna", true);
    const QByteArray english = exported("en.csv");
    QVERIFY(!russian.isEmpty());
    QCOMPARE(english, russian);
    // The name is the last column, so the pattern with the comma before and the line end after it
    // matches whole fields. Both runs must have it, the one kept under the English name too.
    QCOMPARE(russian.count(",/clipboard\r\n"), 2);
    QVERIFY(!russian.contains("Text from clipboard"));
    QVERIFY(!russian.contains("Текст из буфера обмена"));
    const auto back = JournalCsv::read(russian, "Anna");
    QCOMPARE(std::get<JournalEntries>(back).last().textName, JournalEntry::clipboardName());
}

void TestProgressWindow::exportCancelledWritesNothing()
{
    fx->logIn("Anna");
    ProgressWindow* w = open();
    QVERIFY(w);
    // An empty optional stands for a dialog that was cancelled.
    fx->platform.savePaths.enqueue(std::nullopt);
    fx->click(w->Command1);
    QCOMPARE(fx->platform.saveDialogs.size(), 1);
    // Cancelling is the user's choice, so neither an error nor a message of success may follow.
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestProgressWindow::exportThatCannotBeWrittenSaysSo()
{
    fx->logIn("Anna");
    ProgressWindow* w = open();
    QVERIFY(w);
    // The folder "missing" is not created by the test, so opening the file for writing fails.
    const QString path = fx->texts.filePath("missing/journal.csv");
    fx->platform.savePaths.enqueue(path);
    fx->click(w->Command1);
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].title, "Ошибка");
    // Only the beginning is compared: the message, the path and a line break. The text after them
    // is left open.
    QVERIFY(fx->platform.boxes[0].text.startsWith("Журнал не удалось записать в файл.\n\n" + path +
                                                  "\n"));
    QVERIFY(!QFile::exists(path));
}

// Supplies main() with a QApplication and runs the slots above. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestProgressWindow)
#include "TestProgressWindow.moc"
