// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/SecondaryWindow.h"

class ClickLabel;
class Panels;
class Platform;
class ReadingSession;
struct ReadingControls;
class QTimer;

// The sponsor banner: four pictures of one sponsor, drawn at random when the window loads,
// each for 20 ticks of its own timer. It cannot be closed or moved; at tick 80 it unloads
// itself and gives the main window back.
class Form3 : public SecondaryWindow {
    Q_OBJECT
public:
    // At its end the banner gives the main window back and lets a paused drag go on.
    struct Peers {
        Panels& panels;
        ReadingSession& session; // the reading paused for the banner goes on after it
    };
    Form3(QWidget& ownerRef, Platform& platformRef, const ReadingControls& readingControls,
          Peers peerRefs);
    ~Form3() override;

    // The sponsors and the ticks a banner runs.
    static constexpr int sponsorCount = 4;
    static constexpr int picturesPerSponsor = 4;
    static constexpr int ticksPerPicture = 20;
    static constexpr int lastTick = ticksPerPicture * picturesPerSponsor;

    // The resource of a sponsor's picture, both counted from 1.
    static QString pictureOf(int sponsor, int picture);
    // The page of a sponsor on the sponsor site.
    static QString pageOf(int sponsor);

    // Takes the main window's pointer and icon and draws the sponsor.
    void FormLoad();
    void Timer1Timer();
    void Image1Click();

    ClickLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

    int sponsorIndex = 1;
    int displayTicks = 0;
    bool bannerClicked = false;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void showPicture(int picture);

    const ReadingControls& readingUi; // the reading field comes back at the end
    const Peers peers;
    bool m_ending = false;
    int m_picture = 0; // the picture on display, 1 to 4
};
