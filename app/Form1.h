// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/AppState.h"
#include "reading/ReadingSession.h"
#include "ui/MainControls.h"

#include <QMainWindow>

#include <memory>

class Platform;
struct Subsystems;
class Startup;
class Language;
class Login;
class ReadingLoop;
class ReadingParameters;
class TextFieldPlacement;
class ReadingStatistics;
class TextOpening;
class FileChooser;
class ClipboardText;
class Layout;
class Panels;
class UpdateSchedule;
class UpdateCheck;
class ColourCustomisation;
class FontCustomisation;
class ProfileFile;
class Shutdown;
class SecondaryWindows;
class HoverFeedback;
class Journal;
class SpeedTips;
class Database;
class Places;
class EncodingChoice;
class WordMode;
class UnderstandingRun;

// The main window: it owns every control of the working surface (by group, in MainControls)
// and the one state record, and composes the subsystems that act on them.
class Form1 : public QMainWindow, public MainControls {
    Q_OBJECT
public:
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    Platform& platform;
    AppState st;
    // The reading run; it keeps its chunk timer (named Timer1) to itself.
    ReadingSession session;

    // Sets the window's fixed texts in the language chosen now: at creation and at the switch.
    void retranslate();
    // The file given on the command line: chosen as the text right after the login.
    void openAfterLogin(const QString& path);
    // A path a second start of the program handed over (empty: only the window): the window
    // comes to the front and opens it as a drop, after the login when none happened yet.
    void openHanded(const QString& path);

private:
    std::unique_ptr<Subsystems> m_parts;
    bool m_shownOnce = false; // the first frame is out

public:
    // Subsystems
    Startup& startup;
    Language& language;
    Login& login;
    ReadingLoop& reading;
    ReadingParameters& parameters;
    TextFieldPlacement& placement;
    ReadingStatistics& statistics;
    TextOpening& opening;
    FileChooser& chooser;
    ClipboardText& clipboard;
    Layout& layout;
    Panels& panels;
    UpdateSchedule& updateSchedule;
    UpdateCheck& updates;
    ColourCustomisation& colours;
    FontCustomisation& fonts;
    ProfileFile& profile;
    Shutdown& shutdown;
    SecondaryWindows& windows;
    HoverFeedback& hover;
    Journal& journal;
    SpeedTips& speedTips;
    Database& database;
    Places& places;
    EncodingChoice& encodingChoice;
    WordMode& wordMode;
    UnderstandingRun& understandingRun;

    // Window size in twips, as the placement rules read it.
    double windowWidth() const;

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;
    // A file or folder dragged from outside onto any part of the window.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void createControls();
    void createMenus();
    void connectEvents();
    void connectSession();
    void connectViews();
    void connectKeys();
    // The contents command is there for an open text with contents, not read to its end.
    void contentsChanged();
    // The path a drag brings, accepting it when it is one the chooser takes; empty otherwise.
    QString acceptDrop(QDropEvent* e);
    // Opens the handed path once no box or secondary window holds the window.
    void openHandedWhenFree();

    QString m_fileToOpen;
    QString m_handed; // waiting for the window to be free
    bool m_minimised = false;
    bool m_keepMaximised = false; // once maximised, the window never shows in a smaller state
};
