#pragma once

#include "app/AppState.h"
#include "app/Language.h"
#include "app/Login.h"
#include "app/SecondaryWindows.h"
#include "app/Shutdown.h"
#include "app/Startup.h"
#include "online/UpdateCheck.h"
#include "online/UpdateSchedule.h"
#include "profile/ProfileFile.h"
#include "reading/ReadingLoop.h"
#include "reading/ReadingParameters.h"
#include "reading/ReadingStatistics.h"
#include "reading/TextFieldPlacement.h"
#include "sources/ClipboardText.h"
#include "sources/FileChooser.h"
#include "ui/ColourCustomisation.h"
#include "ui/FontCustomisation.h"
#include "ui/HoverFeedback.h"
#include "ui/Layout.h"
#include "ui/Panels.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"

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
    WindowSurface* surface = nullptr; // free window area; a click on it toggles every element
    Panel* Frame1 = nullptr;          // drive panel
    Panel* Frame2 = nullptr;          // folder panel
    Panel* Frame3 = nullptr;          // file panel
    Panel* Frame4 = nullptr;          // reading-parameters panel
    Panel* Frame5 = nullptr;          // reading time and amount read
    Panel* Frame6 = nullptr;          // interface panel: colours and fonts
    DriveList* Drive1 = nullptr;      // drive list
    FolderList* Dir1 = nullptr;       // folder list
    FileList* File1 = nullptr;        // file list of the texts
    ClickLabel* Label14 = nullptr;    // takes the clipboard text
    ClickLabel* Label4 = nullptr;     // hint over HScroll1
    QScrollBar* HScroll1 = nullptr;   // time of demonstration bar
    ClickLabel* Label6 = nullptr;     // time value; a click opens Text4
    QLineEdit* Text4 = nullptr;       // time entry box
    ClickLabel* Label5 = nullptr;     // hint over HScroll2
    QScrollBar* HScroll2 = nullptr;   // amount of symbols bar
    ClickLabel* Label2 = nullptr;     // amount value; a click opens Text2
    QLineEdit* Text2 = nullptr;       // amount entry box
    ClickLabel* Label10 = nullptr;    // reading time caption; a click switches text / total
    ClickLabel* Label20 = nullptr;    // reading time, minutes
    ClickLabel* Label11 = nullptr;    // reading time, seconds
    ClickLabel* Label8 = nullptr;     // amount-read caption; a click switches percent / characters
    ClickLabel* Label3 = nullptr;     // amount read; leads the indications' colour and face
    ClickLabel* Label17 = nullptr;    // hint over List2
    QListWidget* List2 = nullptr;     // colour items
    ClickLabel* Label16 = nullptr;    // hint over List1
    QListWidget* List1 = nullptr;     // font items
    ReadingField* Text1 = nullptr;    // name entry, then the reading field
    ClickLabel* Label18 = nullptr;    // name prompt
    ClickLabel* Label12 = nullptr;    // Russian language choice
    ClickLabel* Label13 = nullptr;    // English language choice
    ClickLabel* Label7 = nullptr;     // fixed / accidental placement switch
    ClickLabel* Label9 = nullptr;     // start/stop switch
    ClickLabel* Label1 = nullptr;     // hidden stage marker
    QTimer* Timer1 = nullptr;         // chunk tick, every time of demonstration
    QTimer* Timer2 = nullptr;         // reading time, 99 ms
    QTimer* Timer3 = nullptr;         // total time and banners, 99 ms
    QTimer* Timer4 = nullptr;         // keeps the carets hidden, 10 ms
    QMenu* tune = nullptr;            // settings menu
    QAction* updchk = nullptr;        // update-check settings
    QMenu* info = nullptr;            // program menu
    QAction* help = nullptr;          // help window
    QAction* rst = nullptr;           // about box

    std::array<Panel*, AppState::panelCount> frames() const
    {
        return {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6};
    }
    // The hints that follow Frame1's colour and face, in the order they take them.
    std::array<QWidget*, 14> hintGroup() const;
    // Sets the window's fixed texts in the language chosen now: at creation and at the switch.
    void retranslate();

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
    UpdateCheck updates;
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
