// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

class QWidget;
class Platform;
class ReadingSession;
struct MainControls;

// Typefaces chosen from the font list, and the two groups that follow a leading control: the
// hints follow Frame1, the indications follow Label3.
class FontCustomisation {
public:
    FontCustomisation(const MainControls& controls, QWidget& mainWindow, Platform& platformRef,
                      ReadingSession& readingSession);

    // The picker's face for what the chosen item names.
    void List1Click();

    // The hints take Frame1's typeface.
    void FontOfHelp();
    // The indications take Label3's typeface.
    void FontOfIndications();

    // Gives the control the typeface, keeping its size and style.
    static void setFace(QWidget* w, const QString& face);

private:
    // What the list's item names, in the order the face is given.
    std::vector<QWidget*> objectsOf(int item) const;

    const MainControls& ui;
    QWidget& window; // the picker's parent
    Platform& platform;
    ReadingSession& reading; // paused while a picker is open
};
