// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QWidget;
class Platform;
class ReadingSession;
struct AppState;
struct MainControls;

// Colours chosen from the colour list, and the groups that follow a leading control: the
// panels take the window's background, the value labels Label3's colour, the hints Frame1's
// caption colour.
class ColourCustomisation {
public:
    ColourCustomisation(const MainControls& controls, QWidget& mainWindow, AppState& state,
                        Platform& platformRef, ReadingSession& readingSession);

    // The colour picker with this run's custom colours, which it keeps only on OK; -1 when
    // cancelled.
    qint32 ChooseColorDialog();
    void List2Click();
    // The focal letter of one word at a time, from the Tunings menu; the window keeps it.
    void FocalColourClick();

    // The panels take the window's background.
    void FrameColor();
    // The value labels take Label3's colour.
    void IndicationsColor();
    // The hints take Frame1's caption colour.
    void ColorOfHelp();

private:
    // Gives the colour to what the list's item names; false when the control refuses it.
    bool setChosen(int item, qint32 colour);

    const MainControls& ui;
    QWidget& window; // the picker's parent
    AppState& st;
    Platform& platform;
    ReadingSession& reading; // paused while a picker is open
};
