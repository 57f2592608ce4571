// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/TwipGeometry.h"

#include <QScrollBar>
#include <QTest>

#include <limits>

// Checks the reading time and the amount read, for one text and over all texts, as the labels show
// them. Time moves only as far as the tests call the two timer slots, mostly through timer2, while
// the amount moves with fx->tick after a click on Label9 has started reading. A click on a time
// label changes between the view of the text and the total view, and the amount label follows that
// choice. Each test has its own window from init, so the counters start at zero.
class TestReadingStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void minutesAndSeconds_data();
    void minutesAndSeconds();
    void totalViewHidesTheTextTime();
    void resetWhileTheTotalShowsChangesNoLabel();
    void amountAsCharacters();
    void totalCountGoesOnOverTwoTexts();
    void totalViewClickOnTheAmountActsOnThePanel();
    void tickInTheTotalViewCountsCharactersOfAllTexts();

private:
    Form1& form() { return *fx->form; }
    // Both timers tick together while reading runs.
    void timer2(int ticks)
    {
        // Each round calls both slots once, which keeps the text's time and the total level. A
        // test that wants them to differ calls one slot by itself.
        for (int i = 0; i < ticks; ++i) {
            form().statistics.Timer2Timer();
            form().statistics.Timer3Timer();
        }
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestReadingStatistics::init()
{
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    // The time is counted here; a banner on the way would take the window.
    form().st.bannerDue = std::numeric_limits<int>::max();
    fx->click(form().Frame5);
    // The longest interval the bar allows, so that reading hardly moves on by itself between the
    // ticks a test asks for.
    form().HScroll1->setValue(5000);
}

void TestReadingStatistics::cleanup()
{
    fx.reset();
}

void TestReadingStatistics::minutesAndSeconds_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    // A tick is a tenth of a second, so 599 ticks are 59.9 seconds and show as 59: the fraction is
    // cut, not rounded. The last row does the same with 1205 ticks, 2 minutes and 0.5 seconds.
    QTest::newRow("599 ticks") << 599 << "0  мин"
                               << "59  сек";
    QTest::newRow("600 ticks") << 600 << "1  мин"
                               << "0  сек";
    QTest::newRow("1205 ticks") << 1205 << "2  мин"
                                << "0  сек";
}

void TestReadingStatistics::minutesAndSeconds()
{
    QFETCH(int, ticks);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    timer2(ticks);
    QCOMPARE(form().Label20->caption(), minutes);
    QCOMPARE(form().Label11->caption(), seconds);
}

void TestReadingStatistics::totalViewHidesTheTextTime()
{
    timer2(50);
    fx->click(form().Label10);
    COMPARE_TEXT(form().Label10->caption(), QStringLiteral("Общее время чтения"));
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("5  сек"));
    // Moves the text's time to 51 ticks while the total stays at 50. The label must go on showing
    // the total.
    form().statistics.Timer2Timer(); // the text's time counts on unseen
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("5  сек"));
    form().statistics.Timer3Timer();
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("5  сек")); // the total, 5.1 s
    // Brings both counters to 750 ticks, that is 75 seconds or 1 minute 15. Since they are level,
    // the click back to the text's view below changes the heading but not the numbers.
    timer2(699);
    COMPARE_TEXT(form().Label20->caption(), QStringLiteral("1  мин"));
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("15  сек"));
    fx->click(form().Label11);
    COMPARE_TEXT(form().Label10->caption(), QStringLiteral("Время чтения текста"));
    COMPARE_TEXT(form().Label20->caption(), QStringLiteral("1  мин"));
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("15  сек"));
}

void TestReadingStatistics::resetWhileTheTotalShowsChangesNoLabel()
{
    timer2(30);
    fx->click(form().Label20);
    const QString seconds = form().Label11->caption();
    const QString amount = form().Label3->caption();
    // Clears the time of the text but not the total. As the labels show the total now, they must
    // keep the captions saved above, although textTenths() drops to 0.
    form().statistics.CancelTimeOfReading();
    QCOMPARE(form().Label11->caption(), seconds);
    QCOMPARE(form().Label3->caption(), amount);
    QCOMPARE(form().statistics.textTenths(), 0);
}

void TestReadingStatistics::amountAsCharacters()
{
    fx->writeText("a.txt", QByteArray("0123456789 ").repeated(10)); // 110 characters
    fx->chooseText("a.txt");
    fx->click(form().Label9);
    fx->tick();
    // The same tick reads as 45 characters after the click below. 45 of 110 is 40.9 percent, which
    // agrees with 40 once the fraction is dropped.
    QCOMPARE(form().Label3->caption(), QStringLiteral("40  %"));
    fx->click(form().Label3);
    COMPARE_TEXT(form().Label3->caption(), QStringLiteral("45 знаков"));
    // In the text's own view the reset does rewrite the label, and it keeps the chosen unit: 0
    // characters, not 0 percent.
    form().statistics.CancelTimeOfReading();
    COMPARE_TEXT(form().Label3->caption(), QStringLiteral("0 знаков"));
}

void TestReadingStatistics::totalCountGoesOnOverTwoTexts()
{
    fx->writeText("a.txt", QByteArray("0123456789 ").repeated(10)); // 110 characters
    fx->writeText("b.txt", QByteArray("abcdefghi ").repeated(9));   // 90 characters
    fx->chooseText("a.txt");
    form().HScroll2->setValue(10);
    fx->click(form().Label9);
    fx->tick(5); // 50 characters counted
    QCOMPARE(form().session.charsRead(), 50.0);
    fx->chooseText("b.txt");
    QCOMPARE(form().Label3->caption(), QStringLiteral("0  %")); // the new text starts from zero
    fx->click(form().Label9);
    fx->tick(3);
    // charsRead() runs on across texts: 50 from the first and three ticks of 10 from the second.
    // Only the percentage started again with the new text.
    QCOMPARE(form().session.charsRead(), 80.0);
    fx->click(form().Label10);
    COMPARE_TEXT(form().Label3->caption(), QStringLiteral("80 знаков"));
}

void TestReadingStatistics::totalViewClickOnTheAmountActsOnThePanel()
{
    fx->click(form().Label10);
    QCOMPARE(TwipGeometry::height(form().Frame5), 2055.f);
    // In the total view this click folds the panel, from 2055 to 375 twips, and leaves the choice
    // between percent and characters alone, so the view count stays at 0.
    fx->click(form().Label8);
    QCOMPARE(TwipGeometry::height(form().Frame5), 375.f);
    QCOMPARE(form().statistics.amountViewCount(), 0);
}

void TestReadingStatistics::tickInTheTotalViewCountsCharactersOfAllTexts()
{
    fx->writeText("a.txt", QByteArray("0123456789 ").repeated(10)); // 110 characters
    fx->writeText("b.txt", QByteArray("abcdefghi ").repeated(9));   // 90 characters
    fx->chooseText("a.txt");
    form().HScroll2->setValue(10);
    fx->click(form().Label9);
    fx->tick(2);
    fx->chooseText("b.txt");
    fx->click(form().Label10); // the total view; the amount view stays on percent
    // An even count means percent and an odd one characters. This makes sure that the characters
    // seen below come from the total view and not from a changed unit.
    QCOMPARE(form().statistics.amountViewCount() % 2, 0);
    fx->click(form().Label9);
    fx->tick();
    // Two ticks of 10 on the first text and one on the second give 30. A tick that wrote the share
    // of the present text instead would show 10 of 90, or 11 percent.
    COMPARE_TEXT(form().Label3->caption(), QStringLiteral("30 знаков"));
    COMPARE_TEXT(form().Label10->caption(), QStringLiteral("Общее время чтения"));
    fx->tick();
    COMPARE_TEXT(form().Label3->caption(), QStringLiteral("40 знаков"));
}

QTEST_MAIN(TestReadingStatistics)
#include "TestReadingStatistics.moc"
