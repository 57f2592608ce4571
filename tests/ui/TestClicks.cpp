// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/WindowSurface.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The caption, the panel and the window's surface take a click the same way: the left button
// pressed on them and released over them.
class TestClicks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickIsALeftPressAndReleaseOverTheWidget_data();
    void clickIsALeftPressAndReleaseOverTheWidget();
};

namespace {
// A kind that is neither "caption" nor "panel" gives the surface. The caller owns the widget.
std::unique_ptr<QWidget> make(const QString& kind)
{
    if (kind == QLatin1String("caption")) {
        auto label = std::make_unique<ClickLabel>();
        label->setCaption(QStringLiteral("a caption"));
        return label;
    }
    if (kind == QLatin1String("panel"))
        return std::make_unique<Panel>();
    return std::make_unique<WindowSurface>();
}
} // namespace

void TestClicks::clickIsALeftPressAndReleaseOverTheWidget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releasedInside");
    QTest::addColumn<int>("clicks");
    // Three rows for each of the three widgets, so a failure names both the widget and the
    // gesture.
    for (const char* kind : {"caption", "panel", "surface"}) {
        const QByteArray k(kind);
        const QString name = QString::fromLatin1(kind);
        QTest::newRow(k + ": left click") << name << int(Qt::LeftButton) << true << 1;
        QTest::newRow(k + ": released outside") << name << int(Qt::LeftButton) << false << 0;
        QTest::newRow(k + ": right click") << name << int(Qt::RightButton) << true << 0;
    }
}

void TestClicks::clickIsALeftPressAndReleaseOverTheWidget()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(bool, releasedInside);
    QFETCH(int, clicks);
    const std::unique_ptr<QWidget> w = make(kind);
    // The size decides what is inside: at a width of 100, x = 20 lies over the widget and x = 150
    // beyond its right edge.
    w->resize(100, 40);
    // The signal is named as a string because the pointer is a plain QWidget, which declares no
    // clicked signal to take the address of.
    QSignalSpy spy(w.get(), SIGNAL(clicked()));
    const auto b = Qt::MouseButton(button);

    QTest::mousePress(w.get(), b, {}, QPoint(10, 10));
    // Even the release inside is 10 pixels away from the press, so a click need not end where it
    // began.
    QTest::mouseRelease(w.get(), b, {}, releasedInside ? QPoint(20, 10) : QPoint(150, 10));

    QCOMPARE(spy.count(), clicks);
}

QTEST_MAIN(TestClicks)
#include "TestClicks.moc"
