// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/Form3.h"

#include "core/Texts.h"
#include "online/OnlineSettings.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "ui/Panels.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <array>

using G = TwipGeometry;

namespace {
// The window's own size and the picture's place, in twips; the banner is not scaled.
constexpr int formWidth = 7260;
constexpr int formHeight = 1140;
constexpr int imageLeft = 120;
constexpr int imageTop = 120;
constexpr int imageWidth = 5415;
constexpr int imageHeight = 975;

struct Sponsor {
    const char* pictures; // the first three characters of each picture's name
    const char* page;
};
constexpr std::array<Sponsor, Form3::sponsorCount> sponsors{{
    {"I21", "/sponsors/rus/2/1.html"},
    {"I23", "/sponsors/rus/2/3.html"},
    {"I41", "/sponsors/rus/4/1.html"},
    {"I81", "/sponsors.html"},
}};

QString captionFor(int ticks)
{
    return QString(58, ' ') + QString::number(4 - ticks / Form3::ticksPerPicture);
}
} // namespace

Form3::Form3(QWidget& ownerRef, Platform& platformRef, const ReadingControls& readingControls,
             Peers peerRefs)
    : SecondaryWindow(ownerRef, platformRef, "Form3", captionFor(0)), readingUi(readingControls),
      peers(peerRefs)
{
    // A caption for the countdown, and no buttons at all.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(G::toPixelsX(formWidth), G::toPixelsY(formHeight));

    Image1 = new ClickLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->setAccessibleName(Texts::bannerPicture.translated());
    G::setRect(Image1, imageLeft, imageTop, imageWidth, imageHeight);
    connect(Image1, &ClickLabel::clicked, this, [this] { Image1Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(99);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    setEnabled(false);
}

Form3::~Form3() = default;

QString Form3::pictureOf(int sponsor, int picture)
{
    return QStringLiteral(":/banners/%1%2.png")
        .arg(QLatin1String(sponsors[static_cast<std::size_t>(sponsor - 1)].pictures))
        .arg(picture);
}

QString Form3::pageOf(int sponsor)
{
    return QString::fromLatin1(sponsors[static_cast<std::size_t>(sponsor - 1)].page);
}

void Form3::FormLoad()
{
    takeOwnersLook();
    bannerClicked = false;
    platform.reseedRandom();
    sponsorIndex = static_cast<int>(platform.nextRandom() * sponsorCount + 1);
    // A random source that gives 1.0 must not pick a sponsor that is not there.
    sponsorIndex = std::clamp(sponsorIndex, 1, sponsorCount);
    displayTicks = 0;
    showPicture(1);
}

void Form3::showPicture(int picture)
{
    // A tick that keeps the picture does not load it again.
    if (picture == m_picture)
        return;
    m_picture = picture;
    Image1->setPixmap(QPixmap(pictureOf(sponsorIndex, picture)));
}

void Form3::Timer1Timer()
{
    displayTicks += 1;
    showPicture(std::min(displayTicks / ticksPerPicture, picturesPerSponsor - 1) + 1);
    if (displayTicks >= lastTick) {
        Timer1->stop();
        m_ending = true;
        close();
        Q_EMIT unloaded();
        owner.setEnabled(true);
        peers.panels.ShowAllElements();
        readingUi.Text1->setVisible(true);
        owner.activateWindow();
        if (!bannerClicked)
            peers.session.resume(ReadingSession::Pause::Dialog);
        return;
    }
    setWindowTitle(captionFor(displayTicks));
}

void Form3::Image1Click()
{
    const QUrl site = OnlineSettings::sponsorSite();
    if (!site.isEmpty())
        platform.openUrl(OnlineSettings::at(site, pageOf(sponsorIndex)));
    bannerClicked = true;
}

void Form3::closeEvent(QCloseEvent* e)
{
    // The banner runs to its end; only that end closes it.
    if (!m_ending) {
        e->ignore();
        return;
    }
    e->accept();
}
