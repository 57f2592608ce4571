// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "core/Texts.h"

#include "online/Form3.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {
const QByteArray text =
    QByteArray("Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный. ").repeated(60);

QString caption(const char* digit)
{
    return QString(58, ' ') + QLatin1String(digit);
}

QImage asImage(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestBanners : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstBannerWithinFiftyTicksOfReading_data();
    void firstBannerWithinFiftyTicksOfReading();
    void intervalAfterABanner_data();
    void intervalAfterABanner();
    void countdownSurvivesStoppingTheReading();
    void bannerWindowAsDesigned_data();
    void bannerWindowAsDesigned();
    void picturesAndCountdownCaption_data();
    void picturesAndCountdownCaption();
    void mainWindowIsTakenWhileTheBannerRuns();
    void readingResumesWhereItStoodAfterTheLastTick();
    void clickOpensTheSponsorPageAndReadingStaysPaused_data();
    void clickOpensTheSponsorPageAndReadingStaysPaused();
    void noBannerWithoutASponsorSite();

private:
    Form1& form() { return *fx->form; }
    Form3* banner() { return form().windows.form3(); }
    // Logs in with the banner due after the login's random number, and starts reading.
    void startReading(double loginRandom, QSize screen = {1024, 768});
    // Runs the main window's total-time tick, as its timer would while reading runs.
    void timer3(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            form().statistics.Timer3Timer();
    }
    // Runs the banner's own tick.
    void bannerTick(int ticks)
    {
        for (int i = 0; i < ticks && banner(); ++i)
            banner()->Timer1Timer();
    }
    // The ticks are the test's: the real timers do not get a turn while it waits.
    void holdBannerTimer()
    {
        QVERIFY(banner());
        QVERIFY(banner()->Timer1->isActive());
        QCOMPARE(banner()->Timer1->interval(), 99);
        banner()->Timer1->setInterval(std::chrono::hours(1));
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestBanners::init()
{
    // A banner needs a sponsor to show; the suite runs with none set.
    qputenv("VELORN_SPONSOR_URL", "sponsors.example.org");
}

void TestBanners::cleanup()
{
    fx.reset();
    qputenv("VELORN_SPONSOR_URL", "");
}

void TestBanners::startReading(double loginRandom, QSize screen)
{
    fx = std::make_unique<MainWindowFixture>(screen);
    form().Timer3->setInterval(std::chrono::hours(1));
    fx->platform.randoms.enqueue(loginRandom);
    fx->logIn();
    fx->startReading("a.txt", text);
    QVERIFY(form().session.isRunning());
    QVERIFY(form().Timer3->isActive());
}

void TestBanners::firstBannerWithinFiftyTicksOfReading_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("due");
    QTest::newRow("r = 0") << 0.0 << 1;
    QTest::newRow("r = 0.5") << 0.5 << 26;
    QTest::newRow("r just below 1") << 0.9999999 << 50;
}

void TestBanners::firstBannerWithinFiftyTicksOfReading()
{
    QFETCH(double, random);
    QFETCH(int, due);
    startReading(random);
    timer3(due - 1);
    QVERIFY(!banner());
    QCOMPARE(form().statistics.bannerTicks(), due - 1);
    timer3(1);
    QVERIFY(banner());
    QVERIFY(banner()->isVisible());
    QVERIFY(banner()->isEnabled());
    QCOMPARE(form().statistics.bannerTicks(), 0);
}

void TestBanners::intervalAfterABanner_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("due");
    QTest::newRow("r = 0") << 0.0 << 3001;
    QTest::newRow("r = 0.5") << 0.5 << 3601;
    QTest::newRow("r just below 1") << 0.9999999 << 4200;
}

void TestBanners::intervalAfterABanner()
{
    QFETCH(double, random);
    QFETCH(int, due);
    // The login, the first banner's sponsor, the interval, the second banner's sponsor.
    startReading(0.0);
    fx->platform.randoms.append({0.0, random, 0.75});
    timer3(1);
    holdBannerTimer();
    QCOMPARE(banner()->sponsorIndex, 1);
    QCOMPARE(form().st.bannerDue, due);
    QTest::mouseClick(banner()->Image1, Qt::LeftButton);
    bannerTick(Form3::lastTick);
    QVERIFY(!banner());
    fx->click(form().Label9); // the click kept the reading paused
    QVERIFY(form().session.isRunning());

    const int reseeds = fx->platform.reseeds;
    timer3(due - 1);
    QVERIFY(!banner());
    timer3(1);
    QVERIFY(banner());
    // Each banner loads the window anew: a new sponsor, no click, from the first tick.
    QCOMPARE(banner()->sponsorIndex, 4);
    QVERIFY(!banner()->bannerClicked);
    QCOMPARE(banner()->displayTicks, 0);
    QCOMPARE(fx->platform.reseeds, reseeds + 2);
    QVERIFY(fx->platform.randoms.isEmpty());
}

void TestBanners::countdownSurvivesStoppingTheReading()
{
    startReading(0.5); // due at 26
    timer3(10);
    fx->click(form().Label9);
    QVERIFY(!form().Timer3->isActive());
    form().statistics.CancelTimeOfReading();
    fx->chooseText("a.txt");
    fx->click(form().Label9);
    QVERIFY(form().Timer3->isActive());
    QCOMPARE(form().statistics.bannerTicks(), 10);
    timer3(15);
    QVERIFY(!banner());
    timer3(1);
    QVERIFY(banner());
}

void TestBanners::bannerWindowAsDesigned_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("design screen") << QSize(1024, 768);
    QTest::newRow("twice as large") << QSize(2048, 1536);
}

void TestBanners::bannerWindowAsDesigned()
{
    QFETCH(QSize, screen);
    startReading(0.0, screen);
    timer3(1);
    holdBannerTimer();
    Form3* w = banner();
    // 7260 x 1140 twips and the picture at 120, 120, 5415 x 975, at any screen size.
    QCOMPARE(w->size(), QSize(484, 76));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->Image1->geometry(), QRect(8, 8, 361, 65));
    QCOMPARE(w->frameGeometry().center(), QRect(QPoint(0, 0), screen).center());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(w->windowTitle(), caption("4"));
    const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowContextHelpButtonHint;
    QVERIFY(w->windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(w->windowFlags() & buttons, Qt::WindowFlags());
    // Owned by the main window and modal to it, so that nothing buries it.
    QCOMPARE(w->parentWidget(), static_cast<QWidget*>(&form()));
    QCOMPARE(w->windowModality(), Qt::WindowModal);
    QCOMPARE(w->windowIcon().cacheKey(), form().windowIcon().cacheKey());
    // A screen reader names the picture, in the language chosen.
    QCOMPARE(QAccessible::queryAccessibleInterface(w->Image1)->text(QAccessible::Name),
             QStringLiteral("Баннер спонсора"));
}

void TestBanners::picturesAndCountdownCaption_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("caption");
    QTest::newRow("sponsor 1, tick 1") << 0.0 << 1 << "I211" << caption("4");
    QTest::newRow("sponsor 1, tick 19") << 0.0 << 19 << "I211" << caption("4");
    QTest::newRow("sponsor 1, tick 20") << 0.0 << 20 << "I212" << caption("3");
    QTest::newRow("sponsor 1, tick 39") << 0.0 << 39 << "I212" << caption("3");
    QTest::newRow("sponsor 1, tick 40") << 0.0 << 40 << "I213" << caption("2");
    QTest::newRow("sponsor 1, tick 60") << 0.0 << 60 << "I214" << caption("1");
    QTest::newRow("sponsor 1, tick 79") << 0.0 << 79 << "I214" << caption("1");
    QTest::newRow("sponsor 2, tick 20") << 0.25 << 20 << "I232" << caption("3");
    QTest::newRow("sponsor 3, tick 40") << 0.5 << 40 << "I413" << caption("2");
    QTest::newRow("sponsor 4, tick 1") << 0.9999999 << 1 << "I811" << caption("4");
    QTest::newRow("sponsor 4, tick 60") << 0.9999999 << 60 << "I814" << caption("1");
}

void TestBanners::picturesAndCountdownCaption()
{
    QFETCH(double, random);
    QFETCH(int, ticks);
    QFETCH(QString, picture);
    QFETCH(QString, caption);
    startReading(0.0);
    fx->platform.randoms.enqueue(random);
    timer3(1);
    holdBannerTimer();
    bannerTick(ticks);
    QVERIFY(banner());
    QCOMPARE(banner()->displayTicks, ticks);
    const QImage expected(":/banners/" + picture + ".png");
    QVERIFY(!expected.isNull());
    QCOMPARE(asImage(banner()->Image1->pixmap()), expected.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(banner()->windowTitle(), caption);
}

void TestBanners::mainWindowIsTakenWhileTheBannerRuns()
{
    startReading(0.0);
    fx->tick(3);
    timer3(1);
    holdBannerTimer();
    bannerTick(Form3::lastTick - 1);
    QVERIFY(banner());
    QVERIFY(!form().isEnabled());
    QVERIFY(!form().Text1->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label9, form().Label7, form().Frame4,
                                                      form().Frame5})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Timer2->isActive());
    QVERIFY(!form().Timer3->isActive());
    QVERIFY(form().session.isHeldBy(ReadingSession::Pause::Dialog));
    // Nothing closes, hides or moves the banner before its end.
    QVERIFY(!banner()->close());
    QVERIFY(banner());
    QVERIFY(banner()->isVisible());
    const QPoint place = banner()->pos();
    banner()->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!banner()->isMinimized());
    QVERIFY(banner()->isVisible());
    QCOMPARE(banner()->pos(), place);
}

void TestBanners::readingResumesWhereItStoodAfterTheLastTick()
{
    // Without a banner, the fourth chunk.
    startReading(0.0);
    form().st.bannerDue = 1000;
    fx->tick(4);
    const QString fourth = form().Text1->toPlainText();
    const qint64 fourthRead = form().session.charsRead();

    startReading(0.0);
    fx->tick(3);
    const qint64 read = form().session.charsRead();
    timer3(1);
    holdBannerTimer();
    const QPointer<Form3> window = banner();
    bannerTick(Form3::lastTick);
    QVERIFY(!banner());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull()); // unloaded, not only hidden
    QVERIFY(form().isEnabled());
    QVERIFY(form().Text1->isVisible());
    QVERIFY(form().Label9->isVisible());
    QVERIFY(form().session.isRunning());
    QVERIFY(form().Timer3->isActive());
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Dialog));
    QCOMPARE(form().session.charsRead(), read);
    fx->tick();
    QCOMPARE(form().Text1->toPlainText(), fourth);
    QCOMPARE(form().session.charsRead(), fourthRead);
}

void TestBanners::clickOpensTheSponsorPageAndReadingStaysPaused_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("byKeys"); // Tab to the picture and Enter, instead of the click
    QTest::newRow("sponsor 1") << QByteArray("sponsors.example.org") << 0.0
                               << "http://sponsors.example.org/sponsors/rus/2/1.html" << false;
    QTest::newRow("sponsor 2") << QByteArray("https://sponsors.example.org") << 0.25
                               << "https://sponsors.example.org/sponsors/rus/2/3.html" << false;
    QTest::newRow("sponsor 3") << QByteArray("https://sponsors.example.org/") << 0.5
                               << "https://sponsors.example.org/sponsors/rus/4/1.html" << false;
    QTest::newRow("sponsor 4, site with a path")
        << QByteArray("https://example.org/velorn/") << 0.9999999
        << "https://example.org/velorn/sponsors.html" << false;
    QTest::newRow("sponsor 1, by keys")
        << QByteArray("sponsors.example.org") << 0.0
        << "http://sponsors.example.org/sponsors/rus/2/1.html" << true;
}

void TestBanners::clickOpensTheSponsorPageAndReadingStaysPaused()
{
    QFETCH(QByteArray, site);
    QFETCH(double, random);
    QFETCH(QString, url);
    QFETCH(bool, byKeys);
    qputenv("VELORN_SPONSOR_URL", site);
    startReading(0.0);
    fx->platform.randoms.enqueue(random);
    timer3(1);
    holdBannerTimer();
    bannerTick(5);
    if (byKeys) {
        // The picture is the one control of its window, which Tab reaches.
        QVERIFY(banner()->Image1->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(banner()->Image1, Qt::Key_Return);
    } else {
        QTest::mouseClick(banner()->Image1, Qt::LeftButton);
    }
    QCOMPARE(fx->platform.opened, QList<QUrl>{QUrl(url)});
    QVERIFY(banner()->bannerClicked);
    // The banner runs to its end all the same.
    bannerTick(Form3::lastTick - 6);
    QVERIFY(banner());
    bannerTick(1);
    QVERIFY(!banner());
    QVERIFY(form().isEnabled());
    QVERIFY(form().Text1->isVisible());
    QVERIFY(form().Label9->isVisible());
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Timer3->isActive());
    QVERIFY(form().session.isHeldBy(ReadingSession::Pause::Dialog));
    QCOMPARE(fx->platform.opened.size(), 1);
}

void TestBanners::noBannerWithoutASponsorSite()
{
    qputenv("VELORN_SPONSOR_URL", "");
    startReading(0.0); // due at the first tick
    fx->tick(2);
    const qint64 read = form().session.charsRead();
    timer3(1);
    QVERIFY(!banner());
    QVERIFY(form().isEnabled());
    QVERIFY(form().Text1->isVisible());
    QVERIFY(form().session.isRunning());
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Dialog));
    // The countdown goes on as before, and shows nothing at its next end either.
    QCOMPARE(form().statistics.bannerTicks(), 0);
    QVERIFY(form().st.bannerDue >= 3001 && form().st.bannerDue <= 4200);
    timer3(form().st.bannerDue);
    QVERIFY(!banner());
    QVERIFY(form().session.isRunning());
    fx->tick();
    QVERIFY(form().session.charsRead() > read);
    QVERIFY(fx->platform.opened.isEmpty());
}

QTEST_MAIN(TestBanners)
#include "TestBanners.moc"
