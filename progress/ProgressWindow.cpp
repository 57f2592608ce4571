// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ProgressWindow.h"

#include "progress/ChartPanel.h"

#include "core/Texts.h"
#include "journal/Journal.h"
#include "journal/JournalCsv.h"
#include "platform/Modules.h"
#include "platform/Platform.h"
#include "ui/DesignFont.h"
#include "widgets/AccessibleParts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {
// Shows the reading journal as charts, totals and two tables, and writes the user's goals,
// removals and clearing back to it. A change of period, kind or goal goes through redraw(): load()
// fills the members from the journal, draw() hands them to the chart panel, and retranslate()
// writes the texts from the same members. The charts answer with a day's index into m_days, which
// DayClick() turns into a date and a table of that day's runs. Where the chart plugin is missing,
// Charts stays null and the rest works without it.
QFont designFont()
{
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
    return font;
}

// A count in the language's plural form, its number grouped as the language groups digits.
QString counted(const Text& text, qint64 n, const QLocale& locale)
{
    // The plural form is chosen by an int, so a larger count is capped for that choice. The first
    // run of plain digits is then swapped for the grouped number: 1234 becomes 1,234 in an English
    // locale. A text without the digits stays as it is.
    QString s = text.translated(static_cast<int>(std::min<qint64>(n, INT_MAX)));
    const QString plain = QString::number(n);
    const qsizetype at = s.indexOf(plain);
    if (at >= 0)
        s.replace(at, plain.size(), locale.toString(n));
    return s;
}

// A table to read, not to edit, a row chosen whole; hidden until it is asked for. The column of
// the texts' names takes the width the others leave, which fit their contents and headers.
QTableWidget* table(QWidget* parent, const char* name, int columns, int nameColumn)
{
    auto* t = new QTableWidget(0, columns, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    // Rows of one line of text, as a list's: a day's runs in sight under the charts.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    QHeaderView* header = t->horizontalHeader();
    header->setStretchLastSection(false);
    // The mode of all columns goes first: set after the name column's own, it would overwrite the
    // stretch.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    t->setVisible(false);
    return t;
}

// A text's name, whole in its tip however narrow its column.
QTableWidgetItem* nameItem(const QString& name)
{
    auto* item = new QTableWidgetItem(name);
    item->setToolTip(name);
    return item;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget& ownerRef, Platform& platformRef, Peers peerRefs,
                               QLocale locale)
    : SecondaryWindow(ownerRef, platformRef, "FormProgress", Texts::menuProgress.translated()),
      peers(peerRefs), m_locale(std::move(locale))
{
    // Set before the tables are made: table() takes its row height from the font they inherit
    // here.
    setFont(designFont());
    followDarkDesktop();
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    // The items get no text yet: retranslate() writes it, and the number kept as data is what
    // period() reads.
    for (const int n : periods)
        Combo1->addItem(QString(), n);
    // The position of the opening period in the list: 60 stands third, so index 2.
    Combo1->setCurrentIndex(static_cast<int>(
        std::find(std::begin(periods), std::end(periods), days) - std::begin(periods)));
    // activated comes only from the user's choice, so setting the index in code does not reload
    // the journal.
    connect(Combo1, &QComboBox::activated, this, [this] { PeriodClick(); });
    Label6 = new QLabel(this);
    Label6->setObjectName("Label6");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // The items go in before the signal is connected: the first one moves the current index from
    // -1 to 0, which would call KindClick() while the labels and spin boxes are still null.
    for (const JournalDays::Kind k :
         {JournalDays::Kind::All, JournalDays::Kind::Chunks, JournalDays::Kind::Words})
        Combo2->addItem(QString(), static_cast<int>(k));
    Label6->setBuddy(Combo2);
    // Arrows move along the choice, as Combo1's; each step draws at once.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { KindClick(); });
    ChartPanel::Answers answers;
    answers.clicked = [this](int day) { DayClick(day); };
    answers.hovered = [this](int day, std::optional<double> speed) { showTip(dayTip(day, speed)); };
    answers.bestHovered = [this](int day) {
        // value() and not an index: a day out of range gives a default sum here, and dayTip() then
        // returns an empty text.
        showTip(dayTip(day, m_days.value(day).bestWordsPerMinute));
    };
    // Without its plugin the window still tells the totals and the runs.
    if (const ProgressCharts* charts = Modules::get<ProgressCharts>()) {
        // Just one of Charts and ChartsMissing is ever made; draw(), retranslate() and the
        // splitter test Charts to know which.
        Charts = charts->make(this, designFont(), std::move(answers));
        Chart1 = Charts->speedChart();
        Chart2 = Charts->minutesChart();
        Chart3 = Charts->understoodChart();
    } else {
        ChartsMissing = new QLabel(this);
        ChartsMissing->setObjectName("ChartsMissing");
        ChartsMissing->setWordWrap(true);
    }
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setVisible(false);
    // The texts' names stand in column 6. The nine columns follow one order in three places: here,
    // in the cells of DayClick() and in the header labels of retranslate().
    Table1 = table(this, "Table1", 9, 6);
    Table2 = table(this, "Table2", 5, 0);
    // Only a run chosen can be removed: none is, after a removal, so a second Enter takes no other.
    connect(Table1, &QTableWidget::itemSelectionChanged, this,
            [this] { Command3->setEnabled(!Table1->selectionModel()->selectedRows().isEmpty()); });
    Command3 = new QPushButton(this);
    Command3->setObjectName("Command3");
    Command3->setVisible(false);
    connect(Command3, &QPushButton::clicked, this, [this] { RemoveClick(); });
    Command4 = new QPushButton(this);
    Command4->setObjectName("Command4");
    connect(Command4, &QPushButton::clicked, this, [this] { ClearClick(); });
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    connect(Command2, &QPushButton::clicked, this, [this] { TextsClick(); });
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Spin1 = new QSpinBox(this);
    Spin1->setObjectName("Spin1");
    // Up to the 1440 minutes of a day; 0 means no goal, and then neither its line nor its total is
    // shown.
    Spin1->setRange(0, 24 * 60);
    Spin1->setSingleStep(5);
    Label5 = new QLabel(this);
    Label5->setObjectName("Label5");
    Spin2 = new QSpinBox(this);
    Spin2->setObjectName("Spin2");
    Spin2->setRange(0, 10000);
    Spin2->setSingleStep(10);
    Label4->setBuddy(Spin1); // the goals are heard by their captions
    Label5->setBuddy(Spin2);
    for (QSpinBox* spin : {Spin1, Spin2})
        connect(spin, &QSpinBox::valueChanged, this, [this] { GoalsChange(); });
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { ExportClick(); });

    // The totals on a line of their own; below them the goals, then the commands.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label4);
    bottom->addWidget(Spin1);
    bottom->addWidget(Label5);
    bottom->addWidget(Spin2);
    bottom->addStretch(1);
    bottom->addWidget(Command3);
    bottom->addWidget(Command2);
    bottom->addWidget(Command4);
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(Combo1);
    top->addSpacing(12);
    top->addWidget(Label6);
    top->addWidget(Combo2);
    layout->addLayout(top);
    // The charts above, the table below; the table takes the height its rows need when it is
    // filled, and the user may move the line between them.
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    // The cast gives both branches one type: a ChartPanel and a QLabel are both widgets, but
    // neither pointer converts to the other.
    Splitter1->addWidget(Charts ? static_cast<QWidget*>(Charts) : ChartsMissing);
    Lower = new QWidget(Splitter1);
    auto* lower = new QVBoxLayout(Lower);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(Label3);
    lower->addWidget(Table1, 1);
    lower->addWidget(Table2, 1);
    Splitter1->addWidget(Lower);
    // When the window grows, the charts take the added height and the table keeps its own.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Lower->setVisible(false);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(Label2);
    layout->addLayout(bottom);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::FormLoad()
{
    m_goals = peers.journal.goals();
    {
        // setValue() would otherwise reach GoalsChange(). With goals of 20 minutes and 300 words,
        // setting Spin1 would store 20 and Spin2's starting 0, and the 300 would be lost before it
        // was shown.
        const QSignalBlocker b1(Spin1);
        const QSignalBlocker b2(Spin2);
        Spin1->setValue(m_goals.dailyMinutes);
        Spin2->setValue(m_goals.wordsPerMinute);
    }
    load();
    draw();
    retranslate();
    const QSize screen = platform.screenPixels();
    // On a screen of 1920 by 1080 this gives 1680 by 900.
    resize(screen.width() * 7 / 8, screen.height() * 5 / 6);
    takeOwnersLook();
    centre();
}

int ProgressWindow::period() const
{
    return Combo1->currentData().toInt();
}

JournalDays::Kind ProgressWindow::kind() const
{
    return static_cast<JournalDays::Kind>(Combo2->currentData().toInt());
}

void ProgressWindow::KindClick()
{
    redraw();
}

void ProgressWindow::load()
{
    const QDate today = platform.localDate();
    // With n = 7 the first day shown is today less 6, so today counts as one of the seven. For the
    // whole journal n is 0, and a null date is passed in place of a start.
    const int n = period();
    // The days shown and the totals only: no run of the journal is read. A year more before
    // them gives the trend its seven days with training at the start.
    const QList<JournalDays::DaySum> sums =
        peers.journal.daySums(n ? today.addDays(1 - n - 365) : QDate(), kind());
    // The whole journal starts at its oldest sum, which must come first in the list. The min()
    // keeps the range from starting after its end when the journal holds only days later than
    // today.
    const QDate first =
        n ? today.addDays(1 - n) : (sums.isEmpty() ? today : std::min(sums.first().date, today));
    // The sums before the first day shown go to chartData() apart, so they feed the trend without
    // becoming days of the chart. For the whole journal this list stays empty.
    QList<JournalDays::DaySum> before;
    for (const JournalDays::DaySum& d : sums)
        if (d.date < first)
            before << d;
    m_days = JournalDays::perDay(sums, first, today);
    m_chart = JournalDays::chartData(m_days, m_locale, before, m_goals.wordsPerMinute,
                                     m_goals.dailyMinutes);
    m_totals = peers.journal.totals(today);
    // The goal is of a day's reading, whatever its kind.
    if (kind() == JournalDays::Kind::All) {
        // The range ends today, so the last sum is today's.
        m_todayTenths = m_days.isEmpty() ? 0 : m_days.last().tenths;
    } else {
        // Another kind chosen leaves runs out of m_days, so today is asked for again without a
        // kind. The date is checked because the last sum returned may be of another day; then
        // today counts as 0.
        const QList<JournalDays::DaySum> all = peers.journal.daySums(today);
        m_todayTenths = !all.isEmpty() && all.last().date == today ? all.last().tenths : 0;
    }
}

void ProgressWindow::PeriodClick()
{
    redraw();
}

void ProgressWindow::GoalsChange()
{
    // m_goals must hold the new values before redraw(): load() passes them to chartData(), and
    // draw() passes them to the panel.
    m_goals = {Spin1->value(), Spin2->value()};
    peers.journal.setGoals(m_goals);
    redraw();
}

void ProgressWindow::redraw()
{
    // The order matters: draw() and retranslate() read what load() fills, and draw() makes the
    // series and axes anew, without names or titles until retranslate() gives them.
    load();
    draw();
    retranslate();
}

void ProgressWindow::draw()
{
    if (Charts)
        Charts->draw(m_chart, m_days.size(), m_goals);
}

void ProgressWindow::DayClick(int day)
{
    // The index comes from a chart's mark and is only good for the m_days that were drawn.
    if (day < 0 || day >= m_days.size())
        return;
    m_tableDay = m_days[day].date;
    // Every kind of run is listed, whatever Combo2 says. Row r of Table1 is m_dayRuns[r], and
    // RemoveClick() relies on it, so this table must not be sorted without changing that lookup.
    m_dayRuns = peers.journal.entriesOn(m_tableDay);
    const JournalEntries& runs = m_dayRuns;
    Table1->setRowCount(static_cast<int>(runs.size()));
    for (int r = 0; r < runs.size(); ++r) {
        const JournalEntry& e = runs[r];
        const std::optional<double> speed = e.wordsPerMinute();
        const std::optional<double> understood = e.understood();
        const std::optional<double> effective = e.effectiveWordsPerMinute();
        // Times are kept in tenths of a second, so 900 of them show as 1.5 minutes. A speed or
        // share the run does not have leaves its cell empty rather than showing 0.
        const QString cells[] = {
            m_locale.toString(e.startedAt.time(), QStringLiteral("HH:mm:ss")),
            m_locale.toString(static_cast<double>(e.tenths) / 600.0, 'f', 1),
            speed ? m_locale.toString(std::llround(*speed)) : QString(),
            m_locale.toString(e.symbols),
            m_locale.toString(e.intervalMs),
            e.mode == JournalEntry::Mode::Words        ? Texts::modeWords.translated()
            : e.mode == JournalEntry::Mode::Accidental ? Texts::modeAccidental.translated()
                                                       : Texts::modeFixed.translated(),
            JournalEntry::isClipboard(e.textName) ? Texts::clipboardLabel.translated() : e.textName,
            understood ? m_locale.toString(std::llround(*understood * 100)) + QStringLiteral(" %")
                       : QString(),
            effective ? m_locale.toString(std::llround(*effective)) : QString(),
        };
        for (int c = 0; c < 9; ++c) {
            auto* item = c == 6 ? nameItem(cells[c]) : new QTableWidgetItem(cells[c]);
            // Numbers stand to the right; only the mode and the text's name, columns 5 and 6, stay
            // to the left.
            if (c < 5 || c > 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table1->setItem(r, c, item);
        }
    }
    Table1->clearSelection();
    Table1->setCurrentIndex(QModelIndex());
    // Set by hand as well: with no row selected before, clearing changes nothing and sends no
    // signal, and a new button starts enabled.
    Command3->setEnabled(false);
    m_textsShown = false;
    Label3->setVisible(true);
    Table2->setVisible(false);
    Table1->setVisible(true);
    Command3->setVisible(true);
    // Before showTable(), which measures the caption and the header that get their texts here;
    // m_textsShown must be set by now, since it picks the caption.
    retranslate();
    showTable(Table1);
}

namespace {
// A cell that sorts by its value and shows it as the language writes it.
class ValueItem : public QTableWidgetItem {
public:
    ValueItem(const QString& text, double value) : QTableWidgetItem(text), m_value(value)
    {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Compared as text, 10.0 would come before 9.5; here the numbers decide. An item of another
    // type falls back to the table's usual comparison.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* v = dynamic_cast<const ValueItem*>(&other);
        return v ? m_value < v->m_value : QTableWidgetItem::operator<(other);
    }

private:
    double m_value;
};
} // namespace

void ProgressWindow::RemoveClick()
{
    const QModelIndexList chosen = Table1->selectionModel()->selectedRows();
    const int row = chosen.isEmpty() ? -1 : chosen.first().row();
    if (row < 0 || row >= m_dayRuns.size())
        return;
    // A copy, so that the run named in the question is the run removed, even if m_dayRuns were
    // refilled while the question is open.
    const JournalEntry run = m_dayRuns[row];
    const QString question = Texts::removeRunQuestion.translated().arg(
        m_locale.toString(run.startedAt.date(), QLocale::ShortFormat),
        m_locale.toString(run.startedAt.time(), QStringLiteral("HH:mm:ss")));
    if (platform.messageBox(question, Platform::YesNoQuestion | Platform::DefaultNo,
                            Texts::menuProgress.translated()) != Platform::AnswerYes)
        return;
    peers.journal.remove(run);
    // The day is found again by its date, not its old index: with the whole journal shown,
    // removing a run can move the first day, and every index with it.
    const QDate day = m_tableDay;
    redraw();
    for (int i = 0; i < m_days.size(); ++i)
        if (m_days[i].date == day)
            DayClick(i);
    // The command greyed with no run chosen: the focus goes to the runs left.
    Table1->setFocus();
}

void ProgressWindow::ClearClick()
{
    const qint64 runs = peers.journal.count();
    if (runs == 0)
        return;
    if (platform.messageBox(counted(Texts::clearQuestion, runs, m_locale),
                            Platform::YesNoQuestion | Platform::DefaultNo,
                            Texts::menuProgress.translated()) != Platform::AnswerYes)
        return;
    peers.journal.clear();
    // Emptied together with Table1, so that no row is left without its run.
    m_dayRuns.clear();
    Table1->setRowCount(0);
    Table2->setRowCount(0);
    redraw();
}

void ProgressWindow::TextsClick()
{
    const QList<JournalText> texts = peers.journal.texts();
    // Sorting is off while the rows are filled: otherwise setting a cell in the sorted column
    // would move its row at once, and the next cells for row r would land beside another text.
    Table2->setSortingEnabled(false);
    Table2->setRowCount(static_cast<int>(texts.size()));
    for (int r = 0; r < texts.size(); ++r) {
        const JournalText& t = texts[r];
        const QString name =
            JournalEntry::isClipboard(t.name) ? Texts::clipboardLabel.translated() : t.name;
        Table2->setItem(r, 0, nameItem(name));
        Table2->setItem(r, 1,
                        new ValueItem(m_locale.toString(t.lastRead, QLocale::ShortFormat),
                                      static_cast<double>(t.lastRead.toSecsSinceEpoch())));
        // A text without a percentage shows an empty cell and sorts as -1, below one at 0 %.
        Table2->setItem(
            r, 2,
            new ValueItem(t.percent ? m_locale.toString(*t.percent, 'f', 1) + QLatin1String(" %")
                                    : QString(),
                          t.percent.value_or(-1)));
        const double minutes = static_cast<double>(t.tenths) / 600.0;
        Table2->setItem(r, 3, new ValueItem(m_locale.toString(minutes, 'f', 1), minutes));
        // Words by minutes, with 600 tenths to the minute: 500 words in 1500 tenths give 200. No
        // time read gives 0 to sort by and an empty cell, and avoids dividing by zero.
        const double speed =
            t.tenths > 0 ? static_cast<double>(t.words) * 600.0 / static_cast<double>(t.tenths) : 0;
        Table2->setItem(
            r, 4,
            new ValueItem(t.tenths > 0 ? m_locale.toString(std::llround(speed)) : QString(),
                          speed));
    }
    // Turned on again only for full rows; the order is then set anew, so each press of the button
    // starts from the latest read, whatever column was sorted before.
    Table2->setSortingEnabled(true);
    Table2->sortByColumn(1, Qt::DescendingOrder); // the last read first
    m_textsShown = true;
    Label3->setVisible(true);
    Table1->setVisible(false);
    Command3->setVisible(false);
    Table2->setVisible(true);
    retranslate();
    showTable(Table2);
}

void ProgressWindow::showTable(QTableWidget* shown)
{
    // Shown first, because a splitter gives a hidden child no height.
    Lower->setVisible(true);
    const int total = Splitter1->height();
    // The rows, the header, the frame and a scroll bar's room, under the table's name.
    const int rows = shown->verticalHeader()->length();
    const int need = Label3->sizeHint().height() + Lower->layout()->spacing() +
                     shown->horizontalHeader()->sizeHint().height() + rows +
                     2 * shown->frameWidth() + shown->horizontalScrollBar()->sizeHint().height();
    // Half the height at most, as far as the charts' own least height leaves it; more, or less,
    // by the splitter.
    const int charts = Splitter1->widget(0)->minimumSizeHint().height();
    const int room = std::min(total / 2, total - charts - Splitter1->handleWidth());
    // With a total of 600, charts needing 250 and a handle of 5, room is min(300, 345) = 300. Rows
    // needing 180 get 180 and the charts 415; rows needing 500 get 300 and scroll. The lower
    // part's own least height wins even over room.
    const int lower = std::max(std::min(need, room), Lower->minimumSizeHint().height());
    Splitter1->setSizes({total - lower - Splitter1->handleWidth(), lower});
}

QString ProgressWindow::duration(qint64 tenths)
{
    // Rounded to the nearest minute: 299 tenths give 0 and read as under a minute, 300 give 1, and
    // 45300 (75.5 minutes) give 76, shown as 1 hour 16. Only a true zero reads as 0 minutes.
    const qint64 minutes = (tenths + 300) / 600;
    if (minutes == 0)
        return tenths > 0 ? Texts::underAMinute.translated()
                          : Texts::minutesOnly.translated().arg(0);
    if (minutes < 60)
        return Texts::minutesOnly.translated().arg(minutes);
    return Texts::hoursMinutes.translated().arg(minutes / 60).arg(minutes % 60);
}

QString ProgressWindow::dayTip(int day, std::optional<double> speed) const
{
    if (day < 0 || day >= m_days.size())
        return {};
    const JournalDays::DaySum& d = m_days[day];
    // The day's mean may be missing too, on a day without training; the speed line is then left
    // out.
    if (!speed)
        speed = d.meanWordsPerMinute();
    QStringList lines{m_locale.toString(d.date, QLocale::ShortFormat)};
    if (speed)
        lines << counted(Texts::speedTipWords, std::llround(*speed), m_locale);
    if (const std::optional<double> share = d.understood())
        lines << Texts::dayUnderstood.translated().arg(
            m_locale.toString(std::llround(*share * 100)));
    lines << duration(d.tenths) << counted(Texts::runsCount, d.runs, m_locale);
    return lines.join(QLatin1Char('\n'));
}

void ProgressWindow::showTip(const QString& tip)
{
    // An empty text hides the tip in sight, which is what a day out of range leads to.
    QToolTip::showText(QCursor::pos(), tip, this);
}

void ProgressWindow::retranslate()
{
    setWindowTitle(Texts::menuProgress.translated());
    Label1->setText(period() ? Texts::lastDays.translated(period())
                             : Texts::wholeJournal.translated());
    for (int i = 0; i < Combo1->count(); ++i) {
        const int n = Combo1->itemData(i).toInt();
        Combo1->setItemText(i,
                            n ? Texts::periodDays.translated(n) : Texts::wholeJournal.translated());
    }
    Label6->setText(Texts::chartKind.translated());
    Combo2->setAccessibleName(Texts::chartKindName.translated());
    // In the order the constructor filled Combo2, as the texts are matched to the items by index
    // alone.
    const Text kinds[] = {Texts::kindAll, Texts::kindChunks, Texts::menuWords};
    for (int i = 0; i < Combo2->count(); ++i)
        Combo2->setItemText(i, kinds[i].translated());
    if (Charts) {
        ChartPanel::Names names;
        names.speedTitle = Texts::speedChart.translated();
        names.minutesTitle = Texts::minutesChart.translated();
        names.understoodTitle = Texts::understoodChart.translated();
        names.date = Texts::axisDate.translated();
        names.wordsPerMinute = Texts::axisWordsPerMinute.translated();
        names.minutes = Texts::axisMinutes.translated();
        names.mean = Texts::dayMean.translated();
        names.best = Texts::bestRun.translated();
        names.trend = Texts::trendLine.translated();
        names.target = Texts::targetLine.translated();
        names.beyond = Texts::beyondAxis.translated();
        names.goal = Texts::goalLine.translated();
        // The names go to the series now in the charts, so this must run again after each draw().
        Charts->name(names);
    } else {
        ChartsMissing->setText(Texts::chartsMissing.translated());
    }
    QStringList totals{
        counted(Texts::totalDays, m_totals.days, m_locale),
        Texts::totalTime.translated().arg(duration(m_totals.tenths)),
        counted(Texts::totalWords, m_totals.words, m_locale),
        m_totals.bestWordsPerMinute
            ? counted(Texts::bestSpeed, std::llround(*m_totals.bestWordsPerMinute), m_locale)
            : Texts::noBestSpeed.translated(),
        counted(Texts::currentRun, m_totals.currentRun, m_locale),
    };
    // The two figures of understanding are shown together or not at all.
    if (m_totals.understood && m_totals.effectiveWordsPerMinute)
        totals << Texts::totalUnderstood.translated().arg(
                      m_locale.toString(std::llround(*m_totals.understood * 100)))
               << counted(Texts::understandingSpeed,
                          std::llround(*m_totals.effectiveWordsPerMinute), m_locale);
    if (m_goals.dailyMinutes > 0 && !m_days.isEmpty())
        totals << Texts::todayOfGoal.translated().arg(
            duration(m_todayTenths), Texts::minutesOnly.translated().arg(m_goals.dailyMinutes));
    Label2->setText(totals.join(QStringLiteral("     ")));
    Command1->setText(Texts::exportCsv.translated());
    Label4->setText(Texts::dailyGoal.translated());
    Label5->setText(Texts::targetSpeed.translated());
    // The order must match the cells built in DayClick().
    Table1->setHorizontalHeaderLabels(
        {Texts::runStart.translated(), Texts::runMinutes.translated(), Texts::runSpeed.translated(),
         Texts::runSymbols.translated(), Texts::runInterval.translated(),
         Texts::runMode.translated(), Texts::runText.translated(),
         Texts::runUnderstood.translated(), Texts::runEffectiveSpeed.translated()});
    Command2->setText(Texts::textsRead.translated());
    Command3->setText(Texts::removeRun.translated());
    Command4->setText(Texts::clearJournal.translated());
    Table2->setHorizontalHeaderLabels(
        {Texts::runText.translated(), Texts::lastRead.translated(), Texts::textPlace.translated(),
         Texts::runMinutes.translated(), Texts::runSpeed.translated()});
    // A screen reader names each table by what it lists.
    Table2->setAccessibleName(Texts::textsRead.translated());
    Table1->setAccessibleName(
        m_tableDay.isValid()
            ? Texts::runsOfDay.translated().arg(m_locale.toString(m_tableDay, QLocale::ShortFormat))
            : Texts::menuProgress.translated());
    Combo1->setAccessibleName(Texts::chartPeriodName.translated());
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Table1, Table2})
        AccessibleParts::nameAfter(w);
    // Until a table is asked for, neither case holds, and the caption stays empty and hidden.
    if (m_textsShown)
        Label3->setText(Texts::textsRead.translated());
    else if (m_tableDay.isValid())
        Label3->setText(
            Texts::runsOfDay.translated().arg(m_locale.toString(m_tableDay, QLocale::ShortFormat)));
}

void ProgressWindow::ExportClick()
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("velorn-journal-") + platform.localDate().toString(Qt::ISODate) + ".csv");
    const std::optional<QString> path = platform.chooseSaveFile(
        this, Texts::exportTitle.translated(), suggested, Texts::csvFiles.translated());
    if (!path)
        return;
    // QSaveFile writes to a temporary file and puts it in place of the chosen one only at
    // commit(), so a failed export leaves an earlier file whole.
    QSaveFile file(*path);
    // The entries themselves only now: the charts and totals need their sums alone.
    const QByteArray csv = JournalCsv::write(peers.journal.entries());
    // Each step runs only if the one before succeeded, and a short write counts as a failure;
    // without commit() the temporary file is dropped when file goes out of scope.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit()) {
        platform.messageBox(Texts::exportDone.translated() + QDir::toNativeSeparators(*path),
                            Platform::OkInformation, Texts::exportTitle.translated());
        return;
    }
    platform.messageBox(Texts::exportFailed.translated() + *path + '\n' + file.errorString(),
                        Platform::OkCritical, Texts::error.translated());
}

void ProgressWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Sent last, so nothing here touches the window after a handler has run.
    Q_EMIT unloaded();
}
