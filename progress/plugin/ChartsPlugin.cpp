// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ChartPanel.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QObject>
#include <QPalette>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int dayOf(const QPointF& p)
{
    return static_cast<int>(std::lround(p.x()));
}

// The marks shrink as the days crowd, so that over a year the best runs stay dots and the day's
// mean a line between them.
qreal bestMarkSize(qsizetype days)
{
    return std::clamp(480.0 / static_cast<double>(std::max<qsizetype>(days, 1)), 4.0, 16.0);
}
// The mean's points are drawn while there is room for them beside their line.
bool meanPointsShown(qsizetype days)
{
    return days <= 92;
}
qreal meanLineWidth(qsizetype days)
{
    return days <= 92 ? 2.5 : 1.5;
}
inline constexpr qreal beyondMarkSize = 12;
// The share understood, in percent, on a fixed axis, with room above it for a mark at 100.
inline constexpr JournalDays::Axis shareAxis{100, 25};
inline constexpr double shareRoom = 100 * JournalDays::axisRoom;

// The share's line: purple beside the blue of the speed, lighter on a dark window, where the
// deep one fades into the ground.
QColor understoodColour(const QPalette& p)
{
    const bool dark =
        p.color(QPalette::WindowText).lightness() > p.color(QPalette::Window).lightness();
    return dark ? QColor(0xb8, 0x84, 0xe0) : QColor(0x8a, 0x3f, 0xa8);
}

QColor between(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

class Charts final : public ChartPanel {
public:
    Charts(QWidget* parent, const QFont& font, Answers answers)
        : ChartPanel(parent), m_font(font), m_answers(std::move(answers))
    {
        m_speed = view("Chart1");
        m_minutes = view("Chart2");
        m_understood = view("Chart3");
        m_understood->chart()->legend()->setVisible(false);
        showUnderstood(false);
        m_baseMargins = m_speed->chart()->margins();
        for (QChartView* v : views()) {
            v->viewport()->installEventFilter(this);
            QObject::connect(
                v->chart(), &QChart::plotAreaChanged, this,
                [this] {
                    align();
                    fitTicks();
                    fitTitles();
                    placeBeyond();
                },
                Qt::QueuedConnection);
        }
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The share under the speed it was read at, the days lined up.
        layout->addWidget(m_speed, 6);
        layout->addWidget(m_understood, 3);
        layout->addWidget(m_minutes, 4);
    }

    QWidget* speedChart() const override { return m_speed; }
    QWidget* minutesChart() const override { return m_minutes; }
    QWidget* understoodChart() const override { return m_understood; }

    void draw(const JournalDays::ChartData& sums, qsizetype days,
              const JournalGoals& goals) override
    {
        clear();
        m_beyond = sums.beyond;
        m_speedTop = sums.speedAxis.top;
        m_axes = {sums.speedAxis, sums.minutesAxis, shareAxis};
        drawSpeed(sums, days, goals);
        drawMinutes(sums, days, goals);
        drawUnderstood(sums, days);
        colour();
        fitTicks();
        placeBeyond();
    }

    void name(const Names& names) override
    {
        QChart* speed = m_speed->chart();
        speed->setTitle(names.speedTitle);
        // The legend names the mean once, for all its stretches, and the best runs.
        bool named = false;
        for (QAbstractSeries* s : speed->series()) {
            auto* scatter = qobject_cast<QScatterSeries*>(s);
            const bool isBeyond =
                scatter && scatter->markerShape() == QScatterSeries::MarkerShapeTriangle;
            const bool isTrend = s->objectName() == QLatin1String("trend");
            const bool isGoal = s->objectName() == QLatin1String("goal");
            s->setName(isBeyond  ? names.beyond
                       : scatter ? names.best
                       : isTrend ? names.trend
                       : isGoal  ? names.target
                                 : names.mean);
            const bool isMean = !scatter && !isTrend && !isGoal;
            const bool shown = !isMean || !named;
            named = named || isMean;
            for (QLegendMarker* m : speed->legend()->markers(s))
                m->setVisible(shown);
        }
        QChart* minutes = m_minutes->chart();
        // Its legend names the daily goal alone: the bars are the chart's title. Shown before
        // its markers are, which a hidden legend keeps hidden.
        const QList<QAbstractSeries*> drawn = minutes->series();
        const bool goal = std::any_of(drawn.begin(), drawn.end(), [](const QAbstractSeries* s) {
            return s->objectName() == QLatin1String("goal");
        });
        minutes->legend()->setVisible(goal);
        for (QAbstractSeries* s : drawn) {
            const bool isGoal = s->objectName() == QLatin1String("goal");
            s->setName(isGoal ? names.goal : QString());
            for (QLegendMarker* m : minutes->legend()->markers(s))
                m->setVisible(isGoal);
        }
        for (QChart* chart : {speed, minutes}) {
            if (QAbstractAxis* x = chart->axes(Qt::Horizontal).value(0))
                x->setTitleText(names.date);
            if (QAbstractAxis* y = chart->axes(Qt::Vertical).value(0))
                y->setTitleText(chart == speed ? names.wordsPerMinute : names.minutes);
        }
        minutes->setTitle(names.minutesTitle);
        m_understood->chart()->setTitle(names.understoodTitle);
    }

protected:
    // A pointer at rest asks the scene for a tooltip, and a scene whose items have none hides
    // the one a day's mark showed: the charts' own stays.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            return true;
        return ChartPanel::eventFilter(watched, e);
    }

    void changeEvent(QEvent* e) override
    {
        ChartPanel::changeEvent(e);
        if (e->type() == QEvent::PaletteChange)
            colour();
    }

private:
    QChartView* view(const char* objectName)
    {
        auto* chart = new QChart;
        chart->setBackgroundVisible(false);
        // Narrower edges than Qt's own: the height goes to the plot, under a table too.
        chart->layout()->setContentsMargins(4, 2, 4, 2);
        chart->setMargins(QMargins(12, 4, 12, 4));
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->legend()->setFont(m_font);
        QFont title = m_font;
        title.setBold(true);
        chart->setTitleFont(title);
        auto* v = new QChartView(chart, this);
        v->setObjectName(QString::fromLatin1(objectName));
        v->setRenderHint(QPainter::Antialiasing);
        return v;
    }

    // Room for the titles, the legend, the dates and the units and a few steps up the axes
    // (fitTicks() takes fewer where they do not fit), with a table of runs below on a screen 768
    // pixels high: lower, Qt Charts cuts the labels to dots. The third chart takes its height
    // from the other two.
    void showUnderstood(bool shown)
    {
        m_understood->setVisible(shown);
        m_speed->setMinimumHeight(shown ? 210 : 250);
        m_minutes->setMinimumHeight(shown ? 150 : 210);
        m_understood->setMinimumHeight(100);
    }

    std::array<QChartView*, 3> views() const { return {m_speed, m_understood, m_minutes}; }

    void clear()
    {
        m_beyondSeries = nullptr;
        m_meanLines.clear();
        for (QChartView* v : views()) {
            QChart* chart = v->chart();
            chart->setMargins(m_baseMargins); // the labels may be narrower now
            chart->removeAllSeries();
            for (QAbstractAxis* axis : chart->axes()) {
                chart->removeAxis(axis);
                delete axis;
            }
        }
    }

    // Today's date is named under the axis, and every step-th day before it.
    QCategoryAxis* dayAxis(const QStringList& labels, qsizetype step) const
    {
        step = std::max<qsizetype>(step, 1);
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setRange(-0.5, static_cast<double>(labels.size()) - 0.5);
        axis->setStartValue(-0.5);
        // The axis takes its categories in rising order.
        for (qsizetype i = (labels.size() - 1) % step; i < labels.size(); i += step)
            axis->append(labels[i], static_cast<double>(i));
        axis->setGridLineVisible(false);
        axis->setLabelsFont(m_font);
        axis->setTitleFont(m_font);
        return axis;
    }

    // Ticks at the axis's round steps from 0 to its top, and on to `room` above it.
    QValueAxis* amountAxis(const JournalDays::Axis& a, double room = 0) const
    {
        auto* axis = new QValueAxis;
        axis->setRange(0, a.top + room);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(a.step);
        axis->setMinorTickCount(0);
        axis->setLabelFormat(a.step < 1 ? QStringLiteral("%.1f") : QStringLiteral("%d"));
        axis->setLabelsFont(m_font);
        axis->setTitleFont(m_font);
        return axis;
    }

    void clicked(int day) const
    {
        if (m_answers.clicked)
            m_answers.clicked(day);
    }
    void hovered(int day, std::optional<double> speed = std::nullopt) const
    {
        if (m_answers.hovered)
            m_answers.hovered(day, speed);
    }

    // A line of days, as the mean's and the share's are: a day's point answers for its day.
    QLineSeries* dayLine(const QList<QPointF>& segment, const QColor& colour, qsizetype days)
    {
        auto* line = new QLineSeries;
        line->append(segment);
        line->setPointsVisible(meanPointsShown(days));
        QPen pen(colour);
        pen.setWidthF(meanLineWidth(days));
        line->setPen(pen);
        QObject::connect(line, &QLineSeries::clicked, this,
                         [this](const QPointF& p) { clicked(dayOf(p)); });
        QObject::connect(line, &QLineSeries::hovered, this, [this](const QPointF& p, bool on) {
            if (on)
                hovered(dayOf(p));
        });
        return line;
    }

    void drawSpeed(const JournalDays::ChartData& sums, qsizetype days, const JournalGoals& goals)
    {
        QChart* speed = m_speed->chart();
        QCategoryAxis* x1 = dayAxis(sums.labels, sums.labelStep);
        QValueAxis* y1 = amountAxis(sums.speedAxis);
        speed->addAxis(x1, Qt::AlignBottom);
        speed->addAxis(y1, Qt::AlignLeft);
        const auto attach = [&](QAbstractSeries* s) {
            speed->addSeries(s);
            s->attachAxis(x1);
            s->attachAxis(y1);
        };
        // The best runs first, wider: the day's mean is drawn over them and stays in sight.
        auto* best = new QScatterSeries;
        best->append(sums.best);
        best->setMarkerSize(bestMarkSize(days));
        best->setColor(QColor(0xd0, 0x70, 0x10));
        best->setBorderColor(QColor(0xd0, 0x70, 0x10));
        attach(best);
        QObject::connect(best, &QScatterSeries::clicked, this,
                         [this](const QPointF& p) { clicked(dayOf(p)); });
        QObject::connect(best, &QScatterSeries::hovered, this, [this](const QPointF& p, bool on) {
            if (on && m_answers.bestHovered)
                m_answers.bestHovered(dayOf(p));
        });
        // One line for each stretch of days with training: a day without is a gap, not a zero.
        for (const QList<QPointF>& segment : sums.meanSegments) {
            QLineSeries* line = dayLine(segment, QColor(0x1f, 0x5f, 0xa8), days);
            m_meanLines.append({line, segment});
            attach(line);
        }
        if (!sums.trend.isEmpty()) {
            auto* trend = new QLineSeries;
            trend->setObjectName(QStringLiteral("trend"));
            trend->append(sums.trend);
            QPen pen(QColor(0x60, 0x60, 0x60));
            pen.setWidthF(1.5);
            pen.setStyle(Qt::DashLine);
            trend->setPen(pen);
            attach(trend);
            QObject::connect(trend, &QLineSeries::hovered, this, [this](const QPointF& p, bool on) {
                if (on)
                    hovered(dayOf(p), p.y());
            });
        }
        const double left = -0.5;
        const double right = static_cast<double>(days) - 0.5;
        if (goals.wordsPerMinute > 0) {
            auto* goal = new QLineSeries;
            goal->setObjectName(QStringLiteral("goal"));
            goal->append(
                {QPointF(left, goals.wordsPerMinute), QPointF(right, goals.wordsPerMinute)});
            QPen pen(QColor(0x2a, 0x9a, 0x3a));
            pen.setWidthF(1.5);
            pen.setStyle(Qt::DotLine);
            goal->setPen(pen);
            attach(goal);
        }
        // What lies far above the real days is marked under the top edge, its true value in its
        // tip; placeBeyond() sets its height once the plot has one.
        if (!sums.beyond.isEmpty()) {
            auto* beyond = new QScatterSeries;
            for (const QPointF& p : sums.beyond)
                beyond->append(p.x(), sums.speedAxis.top);
            beyond->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
            beyond->setMarkerSize(beyondMarkSize);
            m_beyondSeries = beyond;
            beyond->setColor(QColor(0xc0, 0x10, 0x10));
            attach(beyond);
            QObject::connect(beyond, &QScatterSeries::hovered, this,
                             [this](const QPointF& p, bool on) {
                                 if (!on)
                                     return;
                                 for (const QPointF& b : m_beyond)
                                     if (dayOf(b) == dayOf(p)) {
                                         hovered(dayOf(p), b.y());
                                         return;
                                     }
                             });
        }
    }

    // One line for each stretch of days with a check, as the mean's; the chart is there only
    // when the period has one.
    void drawUnderstood(const JournalDays::ChartData& sums, qsizetype days)
    {
        showUnderstood(!sums.understoodSegments.isEmpty());
        if (sums.understoodSegments.isEmpty())
            return;
        QChart* chart = m_understood->chart();
        // Its days are those of the charts above and below it, named there: it keeps its height
        // for the line. Its steps carry their unit, which its title names.
        QCategoryAxis* x = dayAxis(sums.labels, sums.labelStep);
        x->setLabelsVisible(false);
        QValueAxis* y = amountAxis(shareAxis, shareRoom);
        y->setLabelFormat(QStringLiteral("%d %%"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (const QList<QPointF>& segment : sums.understoodSegments) {
            QLineSeries* line = dayLine(segment, understoodColour(palette()), days);
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
    }

    void drawMinutes(const JournalDays::ChartData& sums, qsizetype days, const JournalGoals& goals)
    {
        QChart* minutes = m_minutes->chart();
        auto* set = new QBarSet(QString());
        for (const double m : sums.minutes)
            set->append(m);
        set->setColor(QColor(0x3a, 0x8a, 0x4a));
        auto* bars = new QBarSeries;
        bars->append(set);
        bars->setBarWidth(0.7);
        minutes->addSeries(bars);
        QObject::connect(set, &QBarSet::clicked, this, [this](int index) { clicked(index); });
        QObject::connect(set, &QBarSet::hovered, this, [this](bool on, int index) {
            if (on)
                hovered(index);
        });
        QCategoryAxis* x2 = dayAxis(sums.labels, sums.labelStep);
        QValueAxis* y2 = amountAxis(sums.minutesAxis);
        minutes->addAxis(x2, Qt::AlignBottom);
        minutes->addAxis(y2, Qt::AlignLeft);
        bars->attachAxis(x2);
        bars->attachAxis(y2);
        if (goals.dailyMinutes > 0) {
            const double left = -0.5;
            const double right = static_cast<double>(days) - 0.5;
            auto* goal = new QLineSeries;
            goal->setObjectName(QStringLiteral("goal"));
            goal->append({QPointF(left, goals.dailyMinutes), QPointF(right, goals.dailyMinutes)});
            QPen pen(QColor(0x1f, 0x5f, 0xa8));
            pen.setWidthF(1.5);
            pen.setStyle(Qt::DotLine);
            goal->setPen(pen);
            minutes->addSeries(goal);
            goal->attachAxis(x2);
            goal->attachAxis(y2);
        }
    }

    // Each tick's label has room at the plot's height, or the ticks are fewer, at a rounder step:
    // crowded, Qt Charts cuts every label to dots.
    void fitTicks()
    {
        const qreal room = QFontMetricsF(m_font).height() * 1.5;
        QChart* charts[] = {m_speed->chart(), m_minutes->chart(), m_understood->chart()};
        for (int i = 0; i < 3; ++i) {
            auto* y = qobject_cast<QValueAxis*>(charts[i]->axes(Qt::Vertical).value(0));
            const qreal height = charts[i]->plotArea().height();
            if (!y || height <= 0)
                continue;
            const JournalDays::Axis& a = m_axes[i];
            double step = a.step;
            while (a.top / step * room > height && step < a.top)
                step = JournalDays::roundStepAbove(step);
            if (y->tickInterval() != step)
                y->setTickInterval(step);
        }
    }

    // An amount axis's title stands along the plot: where the plot is lower than the title is
    // long (a small screen, a day's table open), it goes rather than stand cut; the chart's own
    // title still says what is counted. Its height does not depend on that title.
    void fitTitles()
    {
        const QFontMetricsF metrics(m_font);
        for (QChart* chart : {m_speed->chart(), m_minutes->chart()}) {
            QAbstractAxis* y = chart->axes(Qt::Vertical).value(0);
            const qreal height = chart->plotArea().height();
            if (!y || height <= 0)
                continue;
            const bool fits = metrics.horizontalAdvance(y->titleText()) <= height;
            if (y->isTitleVisible() != fits)
                y->setTitleVisible(fits);
        }
    }

    // The marks of what lies beyond the axis stand whole inside the plot, just under its top.
    void placeBeyond()
    {
        if (!m_beyondSeries)
            return;
        const qreal height = m_speed->chart()->plotArea().height();
        if (height <= beyondMarkSize)
            return;
        const double below = (beyondMarkSize / 2 + 2) * m_speedTop / height;
        QList<QPointF> points;
        for (const QPointF& p : std::as_const(m_beyond))
            points << QPointF(p.x(), m_speedTop - below);
        if (points != m_beyondSeries->points())
            m_beyondSeries->replace(points);
        // A day's mean drawn at the top goes to its mark: a point on the edge is cut in half.
        for (const auto& [line, segment] : std::as_const(m_meanLines)) {
            QList<QPointF> drawn = segment;
            for (QPointF& p : drawn)
                if (p.y() >= m_speedTop)
                    p.setY(m_speedTop - below);
            if (drawn != line->points())
                line->replace(drawn);
        }
    }

    // The texts and lines that are no data take the window's colours, light or dark.
    void colour()
    {
        const QPalette& p = palette();
        const QColor text = p.color(QPalette::WindowText);
        const QColor grid = between(p.color(QPalette::Window), p.color(QPalette::Mid));
        for (QChartView* v : views()) {
            QChart* chart = v->chart();
            chart->setTitleBrush(text);
            chart->legend()->setLabelColor(text);
            for (QAbstractAxis* axis : chart->axes()) {
                axis->setLabelsColor(text);
                axis->setTitleBrush(text);
                axis->setLinePenColor(p.color(QPalette::Mid));
                axis->setGridLineColor(grid);
            }
        }
        for (QAbstractSeries* s : m_understood->chart()->series())
            static_cast<QLineSeries*>(s)->setColor(understoodColour(p));
        for (QAbstractSeries* s : m_speed->chart()->series())
            if (s->objectName() == QLatin1String("trend")) {
                auto* trend = static_cast<QLineSeries*>(s);
                QPen pen = trend->pen();
                pen.setColor(between(text, p.color(QPalette::Window)));
                trend->setPen(pen);
            }
    }

    // The charts' plot areas get the same left and right edges, so their days line up. Each
    // chart's own plot edges are those its margins above the base ones moved; all get the
    // innermost of them. Set from the base, so it settles and never piles up. A chart hidden
    // has no say.
    void align()
    {
        QList<QChart*> charts;
        for (QChartView* v : views())
            if (!v->isHidden())
                charts << v->chart();
        QList<qreal> left;
        QList<qreal> right;
        for (QChart* chart : std::as_const(charts)) {
            // Its plot laid out for the margins it has now, not those of before: a chart whose
            // new margins are not laid out yet would be moved again, without end.
            chart->layout()->activate();
            const QRectF area = chart->plotArea();
            if (area.isEmpty())
                return;
            left << area.left() - (chart->margins().left() - m_baseMargins.left());
            right << area.right() + (chart->margins().right() - m_baseMargins.right());
        }
        if (charts.isEmpty())
            return;
        const qreal innerLeft = *std::max_element(left.cbegin(), left.cend());
        const qreal innerRight = *std::min_element(right.cbegin(), right.cend());
        for (qsizetype i = 0; i < charts.size(); ++i) {
            QMargins m = m_baseMargins;
            m.setTop(charts[i]->margins().top());
            m.setBottom(charts[i]->margins().bottom());
            m.setLeft(m_baseMargins.left() + qRound(innerLeft - left[i]));
            m.setRight(m_baseMargins.right() + qRound(right[i] - innerRight));
            if (m != charts[i]->margins())
                charts[i]->setMargins(m);
        }
    }

    const QFont m_font;
    const Answers m_answers;
    QChartView* m_speed = nullptr;
    QChartView* m_minutes = nullptr;
    QChartView* m_understood = nullptr; // hidden while the period has no check
    QMargins m_baseMargins;             // the charts' own, before they are aligned
    QList<QPointF> m_beyond;
    double m_speedTop = 1;
    // Of the speed, the minutes and the share, as the days set them.
    std::array<JournalDays::Axis, 3> m_axes;
    QScatterSeries* m_beyondSeries = nullptr; // null when nothing lies beyond
    // The mean's lines and the points the days gave them, before any is moved to its mark.
    QList<std::pair<QLineSeries*, QList<QPointF>>> m_meanLines;
};

} // namespace

// Qt Charts, with the OpenGL and QML libraries it pulls in, loaded with the progress window.
class ChartsPlugin final : public QObject, public ProgressCharts {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornProgressCharts_iid)
    Q_INTERFACES(ProgressCharts)

public:
    ChartPanel* make(QWidget* parent, const QFont& font, ChartPanel::Answers answers) const override
    {
        return new Charts(parent, font, std::move(answers));
    }
};

#include "ChartsPlugin.moc"
