// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/LayoutGeometry.h"

#include <QObject>
#include <QSizeF>

#include <functional>
#include <string_view>

class QWidget;

class QMainWindow;
struct AppState;
struct MainControls;
class Panels;
class Platform;
class ReadingSession;

// The screen-proportional layout: every place and size scaled from the 1024 x 768 design.
class Layout : public QObject {
    Q_OBJECT
public:
    // The secondary windows it lays out while they are loaded, asked for when it does; it
    // knows their controls by name, as the layout table names them.
    struct Peers {
        Panels& panels;
        std::function<QWidget*()> helpWindow;
        std::function<QWidget*()> updateWindow;
        std::function<bool()> secondaryOpen;
    };
    Layout(const MainControls& controls, QMainWindow& mainWindow, AppState& state,
           ReadingSession& session, Platform& platformRef, Peers peerRefs);

    // Places, sizes and fonts for the screen at hand.
    void ResizeInterface();
    // The base font size for the screen, on every control that takes it.
    void SizeOfFonts();
    // The help window, while it is loaded.
    void ResizeForm2();
    // Lays out the update-check settings window, its two captions centred by their widths.
    void ResizeForm4();
    // Minimising and restoring the main window.
    void FormResize();

    // The point size of the controls that take the base font, for the screen at hand.
    int baseFontSize() const { return m_baseFontSize; }
Q_SIGNALS:
    // The window comes back with the text read to its end held by the minimise: the text's
    // time and amount start anew before the run goes on.
    void restoringEndedText();
    // The window came back after the login with its elements shown.
    void restoredWithElements();

private:
    QWidget* control(std::string_view name) const;
    ScreenScale currentScale() const;
    static double ownWidth(QWidget* w);
    // Places a secondary window's controls and sizes the window: its outer size less the
    // frame the design's window counted in it.
    static void applyToWindow(QWidget* window, std::string_view name,
                              const LayoutGeometry::Assignments& list, QSizeF frame);

    const MainControls& ui;
    QMainWindow& window; // its controls by name, and whether it is minimised
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    int m_baseFontSize = 12;
    // The field's fixed place and the anchor label's when the window was minimised, in whole
    // twips; the field comes back to the same share of the anchor's place.
    int m_minimisedTop = 0;
    int m_minimisedLeft = 0;
    int m_minimisedAnchorTop = 0;
    int m_minimisedAnchorLeft = 0;
};
