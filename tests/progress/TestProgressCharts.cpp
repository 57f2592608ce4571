// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressTest.h"

#include "progress/ChartPanel.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QValueAxis>

#include <cmath>

// The progress window read at a glance: the dates and ticks of its axes, its marks and legends,
// its colours, its tables' columns and heights.
class TestProgressCharts : public ProgressTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theAxesNameTheDaysAndRiseInRoundSteps_data();
    void theAxesNameTheDaysAndRiseInRoundSteps();
    void theMarksShrinkAsTheDaysCrowd();
    void theDailyGoalHasItsLegend();
    void theChartsTakeTheWindowsColours();
    void theTextsNamesTakeTheFreeWidth();
    void theDayTableShowsItsRowsAndWholeHeaders();
};

void TestProgressCharts::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

void TestProgressCharts::cleanup()
{
    fx.reset();
}

void TestProgressCharts::theAxesNameTheDaysAndRiseInRoundSteps_data()
{
    QTest::addColumn<int>("period");
    // The dates under the axis: how many, every how many days, the first of them.
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("first");
    QTest::newRow("7 days") << 7 << 7 << 1 << "16.12";
    QTest::newRow("30 days") << 30 << 15 << 2 << "24.11";
    QTest::newRow("60 days") << 60 << 9 << 7 << "27.10";
    QTest::newRow("365 days") << 365 << 14 << 28 << "23.12";
}

void TestProgressCharts::theAxesNameTheDaysAndRiseInRoundSteps()
{
    QFETCH(int, period);
    QFETCH(int, dates);
    QFETCH(int, step);
    QFETCH(QString, first);
    ProgressWindow* w = openOn({1280, 1024}, annasJournal);
    QVERIFY(w);
    w->Combo1->setCurrentIndex(w->Combo1->findData(period));
    w->PeriodClick();
    for (QChart* chart : {speedChart(w), minutesChart(w)}) {
        auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        const QStringList names = x->categoriesLabels();
        QCOMPARE(names.size(), dates);
        QCOMPARE(names.first(), first);
        QCOMPARE(names.last(), "22.12"); // today always
        for (qsizetype i = 1; i < names.size(); ++i)
            QCOMPARE(x->endValue(names[i]) - x->endValue(names[i - 1]), double(step));
    }
    // 300 words a minute at best: ticks every 50 up to 350; two minutes a day: every half
    // minute up to 2.5.
    QCOMPARE(w->chartData().speedAxis, (JournalDays::Axis{350, 50}));
    QCOMPARE(w->chartData().minutesAxis, (JournalDays::Axis{2.5, 0.5}));
    const auto axis = [](QChart* chart) {
        return qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    };
    const auto ticks = [&](QChart* chart) {
        QValueAxis* y = axis(chart);
        return QList<QVariant>{y->min(),
                               y->max(),
                               y->tickInterval(),
                               y->tickAnchor(),
                               y->tickType() == QValueAxis::TicksDynamic,
                               y->labelFormat()};
    };
    QTRY_COMPARE(ticks(speedChart(w)), (QList<QVariant>{0.0, 350.0, 50.0, 0.0, true, "%d"}));
    QTRY_COMPARE(ticks(minutesChart(w)), (QList<QVariant>{0.0, 2.5, 0.5, 0.0, true, "%.1f"}));
    // Under a day's table the charts are lower: fewer ticks, at a rounder step, each label with
    // the room of a line and a half.
    for (int i = 0; i < 10; ++i)
        putJournal({entry("Anna", QString("2026-12-22T1%1:00:00").arg(i), 600, 100 + i)});
    w->Combo1->setCurrentIndex(w->Combo1->findData(period));
    w->PeriodClick();
    w->DayClick(static_cast<int>(w->chartData().labels.size()) - 1);
    QTest::qWait(50);
    for (QChart* chart : {speedChart(w), minutesChart(w)}) {
        QValueAxis* y = axis(chart);
        const double interval = y->tickInterval();
        const double mantissa = interval / std::pow(10.0, std::floor(std::log10(interval)));
        QVERIFY2(qFuzzyCompare(mantissa, 1.0) || qFuzzyCompare(mantissa, 2.0) ||
                     qFuzzyCompare(mantissa, 5.0),
                 qPrintable(QString::number(interval)));
        const double lines = y->max() / interval;
        QVERIFY(lines * QFontMetricsF(y->labelsFont()).height() * 1.5 <=
                    chart->plotArea().height() ||
                interval >= y->max());
    }
}

void TestProgressCharts::theMarksShrinkAsTheDaysCrowd()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    struct Marks {
        qreal best;
        bool meanPoints;
        qreal meanWidth;
    };
    const auto marks = [w](int period) {
        w->Combo1->setCurrentIndex(w->Combo1->findData(period));
        w->PeriodClick();
        const QList<QAbstractSeries*> speed = speedChart(w)->series();
        auto* best = qobject_cast<QScatterSeries*>(speed[0]);
        auto* mean = qobject_cast<QLineSeries*>(speed[1]);
        return Marks{best->markerSize(), mean->pointsVisible(), mean->pen().widthF()};
    };
    const Marks week = marks(7);
    const Marks months = marks(60);
    const Marks year = marks(365);
    const Marks whole = marks(0); // 83 days
    QCOMPARE(week.best, 16.0);
    QCOMPARE(months.best, 8.0);
    QCOMPARE(year.best, 4.0);
    QVERIFY(whole.best < months.best);
    // Over a year the mean is a plain line, the best runs dots no wider than it needs.
    QVERIFY(week.meanPoints);
    QVERIFY(whole.meanPoints);
    QVERIFY(!year.meanPoints);
    QVERIFY(year.meanWidth < week.meanWidth);
    QVERIFY(year.best <= 3 * year.meanWidth);
}

void TestProgressCharts::theDailyGoalHasItsLegend()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    // The legend's entries in sight; a legend shows its markers once events have run.
    const auto legend = [](QChart* chart) {
        QStringList shown;
        if (chart->legend()->isVisible())
            for (QLegendMarker* m : chart->legend()->markers())
                if (m->isVisible())
                    shown << m->label();
        return shown;
    };
    QVERIFY(!minutesChart(w)->legend()->isVisible());
    w->Spin1->setValue(20);
    QTRY_COMPARE(legend(minutesChart(w)), QStringList{"Цель на день"});
    // As the target speed has one in the speed chart.
    w->Spin2->setValue(400);
    QTRY_COMPARE(legend(speedChart(w)),
                 (QStringList{"Лучший подход", "Среднее за день", "Среднее за 7 дней тренировки",
                              "Целевая скорость"}));
    QTRY_COMPARE(legend(minutesChart(w)), QStringList{"Цель на день"});
    w->Spin1->setValue(0);
    QVERIFY(!minutesChart(w)->legend()->isVisible());
}

void TestProgressCharts::theChartsTakeTheWindowsColours()
{
    logInRegistered();
    putJournal(annasJournal);
    ProgressWindow* w = open();
    QVERIFY(w);
    QPalette dark = w->palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x58));
    w->setPalette(dark);
    const auto readable = [](QChart* chart) {
        const QColor text(0xe8, 0xe8, 0xe8);
        bool all = chart->titleBrush().color() == text && chart->legend()->labelColor() == text;
        for (QAbstractAxis* axis : chart->axes())
            all = all && axis->labelsColor() == text && axis->titleBrush().color() == text;
        return all;
    };
    QVERIFY(readable(speedChart(w)));
    QVERIFY(readable(minutesChart(w)));
    // Drawn anew, they keep them.
    w->Combo1->setCurrentIndex(0);
    w->PeriodClick();
    QVERIFY(readable(speedChart(w)));
    QVERIFY(readable(minutesChart(w)));
    w->close();
    QTest::qWait(0);
    // White as its siblings on a light desktop; on a dark one its light texts get the desktop's
    // dark ground, not white.
    QCOMPARE(open()->palette().color(QPalette::Window), QColor(Qt::white));
    form().windows.progressWindow()->close();
    QTest::qWait(0);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    w = open();
    QVERIFY(w);
    const QPalette shown = w->palette();
    QApplication::setPalette(before);
    QCOMPARE(shown.color(QPalette::Window), QColor(0x20, 0x20, 0x24));
    QCOMPARE(shown.color(QPalette::WindowText), QColor(0xe8, 0xe8, 0xe8));
}

void TestProgressCharts::theTextsNamesTakeTheFreeWidth()
{
    JournalEntries journal = annasJournal;
    const QStringList names{"bc-2026-a-rather-long-name-of-a-text-read-in-the-evenings.txt",
                            "Война и мир, том 1.fb2"};
    journal << entry("Anna", "2026-12-21T07:00:00", 1200, 500);
    journal.last().textName = names[0];
    journal << entry("Anna", "2026-12-20T07:00:00", 600, 300);
    journal.last().textName = names[1];
    ProgressWindow* w = openOn({1280, 1024}, journal);
    QVERIFY(w);
    fx->click(w->Command2);
    QTableWidget* t = w->Table2;
    QHeaderView* header = t->horizontalHeader();
    QTRY_VERIFY(header->sectionSize(0) > 0 && t->isVisible());
    QCoreApplication::processEvents();
    int others = 0;
    for (int c = 1; c < t->columnCount(); ++c) {
        // Each fits its header and its cells, no more.
        QCOMPARE(header->sectionResizeMode(c), QHeaderView::ResizeToContents);
        QVERIFY(header->sectionSize(c) >= header->sectionSizeHint(c));
        for (int r = 0; r < t->rowCount(); ++r)
            QVERIFY(header->sectionSize(c) >
                    QFontMetrics(t->font()).horizontalAdvance(t->item(r, c)->text()));
        others += header->sectionSize(c);
    }
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(header->sectionSize(0), t->viewport()->width() - others);
    // At 1280 x 1024 the names are whole; and whole in their tips.
    const QFontMetrics metrics(t->font());
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* item = t->item(r, 0);
        QCOMPARE(item->toolTip(), item->text());
        QVERIFY2(metrics.horizontalAdvance(item->text()) < header->sectionSize(0),
                 qPrintable(item->text()));
    }
    QVERIFY(names.contains(t->item(0, 0)->text()) || names.contains(t->item(1, 0)->text()));
}

void TestProgressCharts::theDayTableShowsItsRowsAndWholeHeaders()
{
    // Eight runs on 22.12.
    JournalEntries journal = annasJournal;
    for (int i = 0; i < 7; ++i)
        journal << entry("Anna", QString("2026-12-22T1%1:00:00").arg(i), 600, 100 + i);
    ProgressWindow* w = openOn({1280, 1024}, journal);
    QVERIFY(w);
    w->DayClick(59);
    QTableWidget* t = w->Table1;
    QCOMPARE(t->rowCount(), 8);
    QTRY_VERIFY(t->isVisible() && t->viewport()->height() > 0);
    QCoreApplication::processEvents();
    // Every row in sight, the charts no lower than they need.
    QVERIFY2(
        t->viewport()->height() >= t->verticalHeader()->length(),
        qPrintable(
            QString("%1 < %2").arg(t->viewport()->height()).arg(t->verticalHeader()->length())));
    QVERIFY(w->Charts->height() >= w->Charts->minimumSizeHint().height());
    // Its headers whole: "Слов в минуту" among them.
    QHeaderView* header = t->horizontalHeader();
    QCOMPARE(header->model()->headerData(2, Qt::Horizontal).toString(), "Слов в минуту");
    for (int c = 0; c < 6; ++c)
        QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                 qPrintable(QString::number(c)));
    QCOMPARE(header->sectionResizeMode(6), QHeaderView::Stretch);
    QCOMPARE(t->item(0, 6)->toolTip(), "Книга, том 1.txt");
    // The line between charts and table can be moved.
    QCOMPARE(w->Splitter1->count(), 2);
    QCOMPARE(w->Splitter1->widget(0), static_cast<QWidget*>(w->Charts));
}

QTEST_MAIN(TestProgressCharts)
#include "TestProgressCharts.moc"
