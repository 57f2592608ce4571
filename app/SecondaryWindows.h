// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/UnderstandingWindow.h"

#include <QPointer>

class ContentsWindow;
class UnderstandingWindow;
class Journal;
class Places;
class ReadingLoop;
class Layout;
class Panels;
class Platform;
class ReadingSession;
class Startup;
class UpdateCheck;
class QWidget;
struct LoginControls;
struct ReadingControls;
class Form2;
class Form3;
class Form4;
class ProgressWindow;
class SecondaryWindow;
struct AppState;

// The menu commands and the way into and out of the secondary windows: every such window is
// opened after MenuClick and, when it closes, gives the main window back through UnloadForms.
class SecondaryWindows {
public:
    // The windows hide and give back the elements, hold the reading while open, and are laid
    // out by the layout.
    struct Peers {
        Layout& layout;
        Panels& panels;
        Startup& startup;
        UpdateCheck& updates;
        Journal& journal;     // what the progress window shows
        ReadingLoop& reading; // reads on from the entry of the contents chosen
        Places& places;       // where the reading stands, for the contents
    };
    SecondaryWindows(const LoginControls& controls, const ReadingControls& readingControls,
                     QWidget& windowRef, AppState& state, ReadingSession& session,
                     Platform& platformRef, Peers peerRefs);
    ~SecondaryWindows();

    // Hides the elements, pauses reading and disables the main window for a secondary one.
    void MenuClick();
    // A secondary window closed: the main window comes back as its stage marker says.
    void UnloadForms();

    // The help command: the help window with the text of the interface language.
    void HelpClick();
    // The author command: the About box, reading paused while it is open.
    void RstClick();
    // The update-check command: the settings window of the update checks.
    void UpdchkClick();
    // The progress command: the journal's charts and totals.
    void ProgressClick();
    // The contents command: the open text's contents, to read on from an entry.
    void ContentsClick();
    // The check of understanding of a run, its questions made (none: the window says why).
    UnderstandingWindow* UnderstandingClick(QList<UnderstandingCheck::Question> questions,
                                            const UnderstandingWindow::Run& run);
    // Interrupts the reading for a sponsor banner.
    void ShowBanner();

    // The help window while it is loaded, else null.
    Form2* form2() const;
    // The banner window while it is loaded, else null.
    Form3* form3() const;
    // The update-check settings window while it is loaded, else null.
    Form4* form4() const;
    // The progress window while it is loaded, else null.
    ProgressWindow* progressWindow() const;
    // The contents window while it is loaded, else null.
    ContentsWindow* contentsWindow() const;
    // The check of understanding while it is loaded, else null.
    UnderstandingWindow* understandingWindow() const;
    // The secondary window that is open, else null.
    SecondaryWindow* openWindow() const;
    // The main window is back from the taskbar: an open secondary window comes back on top.
    void MainWindowRestored();
    // The main window became the active one: an open secondary window takes the input back.
    void MainWindowActivated();

private:
    // Shows a window made or still loaded, on top and taking the input; closed, it gives the
    // main window back.
    void open(SecondaryWindow* w);
    void showOnTop(SecondaryWindow* w);

    const LoginControls& ui;          // the login stage comes back as it was
    const ReadingControls& readingUi; // the reading field
    QWidget& window;
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
    QPointer<Form4> m_form4;
    QPointer<ProgressWindow> m_progress;
    QPointer<ContentsWindow> m_contents;
    QPointer<UnderstandingWindow> m_understanding;
};
