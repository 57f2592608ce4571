/*
 * Keeps two sets of reading figures in the shared application state, one for the current text and
 * one for the whole run, and shows either. One tick counts tenths of a second for both and shows
 * the text's time; the other carries the run's minutes, shows the run's time and counts towards
 * the banner. The parity of click counters picks the view, and both ticks test it before they
 * touch the time labels. The run's tenths go past 600 unless the second tick runs too.
 */
#include "reading/ReadingStatistics.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"

#include <cmath>

ReadingStatistics::ReadingStatistics(Form1& form) : f(form), st(form.st) {}

bool ReadingStatistics::totalView() const
{
    return st.timeViewCount % 2 != 0;
}

void ReadingStatistics::showTime(int tenths, int minutes)
{
    f.Label11->setCaption(QString::number(tenths / 10) + Texts::seconds.in(st.eng));
    f.Label20->setCaption(QString::number(minutes) + Texts::minutes.in(st.eng));
}

void ReadingStatistics::Timer2Timer()
{
    st.textTenths += 1;
    st.totalTenths += 1;
    if (st.textTenths >= 600) {
        st.textTenths = 0;
        st.textMinutes += 1;
    }
    if (totalView())
        return;
    showTime(st.textTenths, st.textMinutes);
}

void ReadingStatistics::Timer3Timer()
{
    st.bannerTicks += 1;
    // The total's minute is carried here, not in the other tick.
    if (st.totalTenths >= 600) {
        st.totalTenths = 0;
        st.totalMinutes += 1;
    }
    if (totalView())
        showTime(st.totalTenths, st.totalMinutes);
    // The banner comes last, once the time shown is up to date.
    if (st.bannerTicks == st.bannerDue) {
        f.windows.ShowBanner();
        f.platform.reseedRandom();
        // The counter starts again at zero with each due count drawn here and climbs by one, so
        // the equality test meets it exactly. A draw of 0.5 gives 601 + 3000 = 3601 ticks.
        st.bannerDue = static_cast<int>(f.platform.nextRandom() * 1200 + 1) + 3000;
        st.bannerTicks = 0;
    }
}

void ReadingStatistics::ClickOnTimeIndications()
{
    st.timeViewCount += 1;
    if (totalView()) {
        showTime(st.totalTenths, st.totalMinutes);
        f.Label3->setCaption(QString::number(static_cast<qint64>(st.charsRead)) +
                             Texts::symbols.in(st.eng));
        f.Label10->setCaption(Texts::totalReadingTime.in(st.eng));
    } else {
        f.Label10->setCaption(Texts::textReadingTime.in(st.eng));
        showTime(st.textTenths, st.textMinutes);
        ChangeReadInformation();
    }
}

void ReadingStatistics::ClickOnReadInformation()
{
    if (totalView()) {
        f.panels.ClickFrame5();
        return;
    }
    st.amountViewCount += 1;
    ChangeReadInformation();
}

void ReadingStatistics::ChangeReadInformation()
{
    // Both figures are floored: 50.9 percent shows as 50, and 50 percent of 1001 characters as
    // 500.
    if (st.amountViewCount % 2 != 0)
        f.Label3->setCaption(QString::number(static_cast<qint64>(std::floor(
                                 st.percentRead / 100 * static_cast<double>(st.fileLength)))) +
                             Texts::symbols.in(st.eng));
    else
        f.Label3->setCaption(QString::number(static_cast<qint64>(std::floor(st.percentRead))) +
                             Texts::percent.in(st.eng));
}

// In the total view the labels hold the run's figures and are left alone; the text's counters are
// cleared in either view.
void ReadingStatistics::CancelTimeOfReading()
{
    if (!totalView()) {
        showTime(0, 0);
        f.Label3->setCaption(st.amountViewCount % 2 != 0 ? "0" + Texts::symbols.in(st.eng)
                                                         : QStringLiteral("0  %"));
    }
    st.textTenths = 0;
    st.textMinutes = 0;
    st.percentBase = 0;
    st.percentRead = 0;
    st.chunkCount = 0;
    st.textEnded = false;
}
