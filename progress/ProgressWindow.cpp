// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ProgressWindow.h"

#include "core/Texts.h"
#include "journal/Journal.h"
#include "journal/JournalCsv.h"
#include "platform/Platform.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
QChartView* chartView(QWidget* parent, const char* name)
{
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignTop);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Every seventh day is named under the axis, counted back from today.
QCategoryAxis* dayAxis(const QStringList& labels)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, static_cast<double>(labels.size()) - 0.5);
    axis->setStartValue(-0.5);
    // The axis takes its categories in rising order.
    for (qsizetype i = (labels.size() - 1) % 7; i < labels.size(); i += 7)
        axis->append(labels[i], static_cast<double>(i));
    axis->setGridLineVisible(false);
    return axis;
}

QValueAxis* amountAxis(double maximum)
{
    auto* axis = new QValueAxis;
    // At least one unit high: a few seconds of reading still shows as a sliver of a minute.
    axis->setRange(0, std::max(maximum * 1.1, 1.0));
    // Whole numbers, unless the largest is too small for them to tell the lines apart.
    axis->setLabelFormat(maximum < 5 ? QStringLiteral("%.1f") : QStringLiteral("%d"));
    axis->applyNiceNumbers();
    return axis;
}

// The plural forms take an int; no journal comes near its end, in minutes or in words.
int whole(double v)
{
    return static_cast<int>(std::lround(v));
}
} // namespace

ProgressWindow::ProgressWindow(QWidget& ownerRef, Platform& platformRef, Peers peerRefs)
    : SecondaryWindow(ownerRef, platformRef, "FormProgress", Texts::menuProgress.translated()),
      peers(peerRefs)
{
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Chart1 = chartView(this, "Chart1");
    Chart2 = chartView(this, "Chart2");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { ExportClick(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label2, 1);
    bottom->addWidget(Command1, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Chart1, 3);
    layout->addWidget(Chart2, 2);
    layout->addLayout(bottom);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::FormLoad()
{
    m_entries = peers.journal.entries();
    const QDate today = platform.localDate();
    m_chart =
        JournalDays::chartData(JournalDays::perDay(m_entries, today.addDays(1 - days), today));
    m_totals = JournalDays::totals(m_entries, today);
    draw();
    retranslate();
    const QSize screen = platform.screenPixels();
    resize(screen.width() * 7 / 8, screen.height() * 5 / 6);
    takeOwnersLook();
    centre();
}

void ProgressWindow::draw()
{
    QChart* speed = Chart1->chart();
    QCategoryAxis* x1 = dayAxis(m_chart.labels);
    QValueAxis* y1 = amountAxis(m_chart.maxWordsPerMinute);
    speed->addAxis(x1, Qt::AlignBottom);
    speed->addAxis(y1, Qt::AlignLeft);
    // One line for each stretch of days with training: a day without is a gap, not a zero.
    for (const QList<QPointF>& segment : m_chart.meanSegments) {
        auto* line = new QLineSeries;
        line->append(segment);
        line->setPointsVisible(true);
        QPen pen(QColor(0x1f, 0x5f, 0xa8));
        pen.setWidthF(2.5);
        line->setPen(pen);
        speed->addSeries(line);
        line->attachAxis(x1);
        line->attachAxis(y1);
    }
    auto* best = new QScatterSeries;
    best->append(m_chart.best);
    best->setMarkerSize(9);
    best->setColor(QColor(0xd0, 0x70, 0x10));
    speed->addSeries(best);
    best->attachAxis(x1);
    best->attachAxis(y1);

    QChart* minutes = Chart2->chart();
    auto* set = new QBarSet(QString());
    for (const double m : m_chart.minutes)
        set->append(m);
    set->setColor(QColor(0x3a, 0x8a, 0x4a));
    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setBarWidth(0.7);
    minutes->addSeries(bars);
    QCategoryAxis* x2 = dayAxis(m_chart.labels);
    QValueAxis* y2 = amountAxis(m_chart.maxMinutes);
    minutes->addAxis(x2, Qt::AlignBottom);
    minutes->addAxis(y2, Qt::AlignLeft);
    bars->attachAxis(x2);
    bars->attachAxis(y2);
}

void ProgressWindow::retranslate()
{
    setWindowTitle(Texts::menuProgress.translated());
    Label1->setText(Texts::lastDays.translated(days));
    QChart* speed = Chart1->chart();
    speed->setTitle(Texts::speedChart.translated());
    const QList<QAbstractSeries*> series = speed->series();
    // The legend names the mean once, for all its stretches, and the best runs.
    bool named = false;
    for (QAbstractSeries* s : series) {
        const bool isBest = qobject_cast<QScatterSeries*>(s) != nullptr;
        s->setName(isBest ? Texts::bestRun.translated() : Texts::dayMean.translated());
        const bool shown = isBest || !named;
        named = named || !isBest;
        for (QLegendMarker* m : speed->legend()->markers(s))
            m->setVisible(shown);
    }
    QChart* minutes = Chart2->chart();
    minutes->setTitle(Texts::minutesChart.translated());
    minutes->legend()->setVisible(false);
    QStringList totals{
        Texts::totalDays.translated(m_totals.days),
        Texts::totalMinutes.translated(whole(m_totals.minutes)),
        Texts::totalWords.translated(static_cast<int>(m_totals.words)),
        m_totals.bestWordsPerMinute
            ? Texts::bestSpeed.translated(whole(*m_totals.bestWordsPerMinute))
            : Texts::noBestSpeed.translated(),
        Texts::currentRun.translated(m_totals.currentRun),
    };
    Label2->setText(totals.join(QStringLiteral("     ")));
    Command1->setText(Texts::exportCsv.translated());
}

void ProgressWindow::ExportClick()
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("velorn-journal-") + platform.localDate().toString(Qt::ISODate) + ".csv");
    const std::optional<QString> path = platform.chooseSaveFile(
        this, Texts::exportTitle.translated(), suggested, Texts::csvFiles.translated());
    if (!path)
        return;
    QSaveFile file(*path);
    const QByteArray csv = JournalCsv::write(m_entries);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return;
    platform.messageBox(Texts::exportFailed.translated() + *path + '\n' + file.errorString(),
                        Platform::OkCritical, Texts::error.translated());
}

void ProgressWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    Q_EMIT unloaded();
}
