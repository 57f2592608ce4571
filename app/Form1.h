#pragma once

#include "app/AppState.h"
#include "app/Language.h"
#include "app/Login.h"
#include "app/SecondaryWindows.h"
#include "app/Shutdown.h"
#include "app/Startup.h"
#include "online/UpdateSchedule.h"
#include "profile/ProfileFile.h"
#include "reading/ReadingLoop.h"
#include "reading/ReadingParameters.h"
#include "reading/ReadingStatistics.h"
#include "reading/TextFieldPlacement.h"
#include "sources/ClipboardText.h"
#include "sources/DriveList.h"
#include "sources/FileChooser.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"
#include "ui/ColourCustomisation.h"
#include "ui/FontCustomisation.h"
#include "ui/HoverFeedback.h"
#include "ui/Layout.h"
#include "ui/Panels.h"

#include <QMainWindow>

class Platform;
class Panel;
class ClickLabel;
class ReadingField;
class WindowSurface;
class QListWidget;
class QLineEdit;
class QScrollBar;
class QTimer;
class QMenu;
class QAction;

// The main window: it owns every control of the working surface and the one state record.
// The subsystems below act on both; each carries the procedures of its own area.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    Platform& platform;
    AppState st;

    // Controls, named as they are everywhere in the program.
    WindowSurface* surface = nullptr;
    Panel* Frame1 = nullptr;
    Panel* Frame2 = nullptr;
    Panel* Frame3 = nullptr;
    Panel* Frame4 = nullptr;
    Panel* Frame5 = nullptr;
    Panel* Frame6 = nullptr;
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    ClickLabel* Label14 = nullptr;
    ClickLabel* Label4 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    ClickLabel* Label6 = nullptr;
    QLineEdit* Text4 = nullptr;
    ClickLabel* Label5 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    ClickLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    ClickLabel* Label10 = nullptr;
    ClickLabel* Label20 = nullptr;
    ClickLabel* Label11 = nullptr;
    ClickLabel* Label8 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label17 = nullptr;
    QListWidget* List2 = nullptr;
    ClickLabel* Label16 = nullptr;
    QListWidget* List1 = nullptr;
    ReadingField* Text1 = nullptr;
    ClickLabel* Label18 = nullptr;
    ClickLabel* Label12 = nullptr;
    ClickLabel* Label13 = nullptr;
    ClickLabel* Label7 = nullptr;
    ClickLabel* Label9 = nullptr;
    ClickLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;
    QMenu* tune = nullptr;
    QAction* updchk = nullptr;
    QMenu* info = nullptr;
    QAction* help = nullptr;
    QAction* rst = nullptr;

    std::array<Panel*, AppState::panelCount> frames() const
    {
        return {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6};
    }
    // The hints that follow Frame1's colour and face, in the order they take them.
    std::array<QWidget*, 14> hintGroup() const;

    // Subsystems
    Startup startup;
    Language language;
    Login login;
    ReadingLoop reading;
    ReadingParameters parameters;
    TextFieldPlacement placement;
    ReadingStatistics statistics;
    FileChooser chooser;
    ClipboardText clipboard;
    Layout layout;
    Panels panels;
    UpdateSchedule updateSchedule;
    ColourCustomisation colours;
    FontCustomisation fonts;
    ProfileFile profile;
    Shutdown shutdown;
    SecondaryWindows windows;
    HoverFeedback hover;

    // Window size in twips, as the placement rules read it.
    double windowWidth() const;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void createControls();
    void createMenus();
    void connectEvents();

    bool m_minimised = false;
    bool m_keepMaximised = false; // once maximised, the window never shows in a smaller state
};
