// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Form1.h"

#include "app/Subsystems.h"
#include "core/DesignValues.h"
#include "core/Texts.h"
#include "platform/Platform.h"
#include "sources/EncodingChoice.h"
#include "sources/FileChooser.h"
#include "ui/AccessibleNames.h"
#include "ui/Mnemonics.h"
#include "ui/TabOrder.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/ControlFactory.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/PassingNote.h"
#include "widgets/ProgramImages.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"
#include "widgets/WordField.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <malloc.h>

#include <functional>
#include <utility>
#include <vector>

namespace {
namespace D = DesignValues;
using ControlColours::setBackColour;
using ControlColours::setTextColour;

ClickLabel* label(const ControlFactory& controls, QWidget* parent, const char* name,
                  const QString& caption, Qt::Alignment align, qint32 colour = D::caption)
{
    auto* l = controls.make<ClickLabel>(parent, name);
    l->setAlignment(align | Qt::AlignVCenter);
    setTextColour(l, colour);
    l->setCaption(caption);
    return l;
}

Panel* panel(const ControlFactory& controls, QWidget* parent, const char* name)
{
    auto* p = controls.make<Panel>(parent, name);
    setBackColour(p, D::panelBack);
    return p;
}

// A light ground of our own takes our dark text: the desktop's text may be light.
void fieldColours(QWidget* w, qint32 back)
{
    setBackColour(w, back);
    setTextColour(w, D::caption);
}

QTimer* timer(QObject* parent, const char* name, int interval)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    // Chunks are shown on the millisecond: the precise timer keeps the schedule without drift.
    t->setTimerType(Qt::PreciseTimer);
    return t;
}
} // namespace

Form1::Form1(Platform& platformRef, QWidget* parent)
    : QMainWindow(parent), platform(platformRef), session(this),
      m_parts(std::make_unique<Subsystems>(*this, *this, st, session, platform,
                                           [this] { retranslate(); })),
      startup(m_parts->startup), language(m_parts->language), login(m_parts->login),
      reading(m_parts->reading), parameters(m_parts->parameters), placement(m_parts->placement),
      statistics(m_parts->statistics), opening(m_parts->opening), chooser(m_parts->chooser),
      clipboard(m_parts->clipboard), layout(m_parts->layout), panels(m_parts->panels),
      updateSchedule(m_parts->updateSchedule), updates(m_parts->updates), colours(m_parts->colours),
      fonts(m_parts->fonts), profile(m_parts->profile), shutdown(m_parts->shutdown),
      windows(m_parts->windows), hover(m_parts->hover), journal(m_parts->journal),
      speedTips(m_parts->speedTips), database(m_parts->database), places(m_parts->places),
      encodingChoice(m_parts->encodingChoice), wordMode(m_parts->wordMode),
      understandingRun(m_parts->understanding)
{
    setObjectName("Form1");
    // Fixed border, no maximise button: the window stays maximised as opened. Without the
    // customise hint the window manager would draw its default buttons whatever we ask.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createControls();
    createMenus();
    retranslate();
    hover.setUp();
    speedTips.setUp();
    connectEvents();
    startup.FormLoad();
    language.focusDesktopLanguage(platform.locale());
}

Form1::~Form1() = default;

void Form1::createControls()
{
    surface = new WindowSurface(this);
    surface->setObjectName("surface");
    setBackColour(surface, D::windowBack);
    setCentralWidget(surface);

    // Every control of the main window is in the design font.
    const ControlFactory controls(QFont(D::face, D::fontSize));
    const qint32 hint = D::hint;
    const qint32 indication = D::indication;
    const auto right = Qt::AlignRight;
    const auto centre = Qt::AlignHCenter;

    // Captions in words come from retranslate(); only numbers and the language names stand here.
    Frame1 = panel(controls, surface, "Frame1");
    setTextColour(Frame1, hint);
    Drive1 = controls.make<DriveList>(Frame1, "Drive1");
    fieldColours(Drive1, D::drive1Back);

    Frame2 = panel(controls, surface, "Frame2");
    Dir1 = controls.make<FolderList>(Frame2, "Dir1");
    fieldColours(Dir1, D::dir1Back);

    Frame3 = panel(controls, surface, "Frame3");
    File1 = controls.make<FileList>(Frame3, "File1");
    fieldColours(File1, D::file1Back);
    folderWatcher = new QFileSystemWatcher(this);
    folderWatcher->setObjectName("folderWatcher");
    folderTimer = new QTimer(this);
    folderTimer->setObjectName("folderTimer");
    folderTimer->setSingleShot(true);
    folderTimer->setInterval(FileChooser::rereadDelayMs);
    chooser.setUpLists();
    Label14 = label(controls, Frame3, "Label14", {}, centre);

    Frame4 = panel(controls, surface, "Frame4");
    Label4 = label(controls, Frame4, "Label4", {}, right);
    HScroll1 = controls.make<QScrollBar>(Frame4, "HScroll1");
    Label6 = label(controls, Frame4, "Label6", "10", right);
    Text4 = controls.make<QLineEdit>(Frame4, "Text4");
    wordSpeed = new QLabel(Frame4);
    wordSpeed->setObjectName("wordSpeed");
    wordSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wordSpeed->setAttribute(Qt::WA_TransparentForMouseEvents);
    wordSpeed->hide();
    Label5 = label(controls, Frame4, "Label5", {}, right);
    HScroll2 = controls.make<QScrollBar>(Frame4, "HScroll2");
    Label2 = label(controls, Frame4, "Label2", "45", right);
    Text2 = controls.make<QLineEdit>(Frame4, "Text2");
    for (QScrollBar* bar : {HScroll1, HScroll2})
        bar->setOrientation(Qt::Horizontal);
    // The design values that the labels show; the login sets the real ranges.
    HScroll1->setRange(D::intervalMinimum, D::intervalMaximum);
    HScroll1->setValue(D::intervalShown);
    HScroll2->setRange(D::symbolsMinimum, D::symbolsMaximum);
    HScroll2->setValue(D::symbolsShown);
    for (QLineEdit* box : {Text2, Text4}) {
        box->setAlignment(Qt::AlignRight);
        fieldColours(box, D::entryBack);
    }

    Frame5 = panel(controls, surface, "Frame5");
    Label10 = label(controls, Frame5, "Label10", {}, right, indication);
    Label20 = label(controls, Frame5, "Label20", {}, right);
    Label11 = label(controls, Frame5, "Label11", {}, right);
    Label8 = label(controls, Frame5, "Label8", {}, right, indication);
    Label3 = label(controls, Frame5, "Label3", "0  %", right);
    setTextColour(Label3, D::indicationText);

    Frame6 = panel(controls, surface, "Frame6");
    Label17 = label(controls, Frame6, "Label17", {}, right, indication);
    List2 = controls.make<QListWidget>(Frame6, "List2");
    Label16 = label(controls, Frame6, "Label16", {}, right, indication);
    List1 = controls.make<QListWidget>(Frame6, "List1");
    for (QListWidget* list : std::initializer_list<QListWidget*>{Dir1, File1, List1, List2})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Text1 = controls.make<ReadingField>(surface, "Text1");
    fieldColours(Text1, D::text1Back);
    speedNote = new PassingNote(Text1);
    speedNote->setObjectName("speedNote");
    wordField = new WordField(Text1);
    sentenceLine = new QLabel(surface);
    sentenceLine->setObjectName("sentenceLine");
    sentenceLine->setWordWrap(true);
    sentenceLine->setAlignment(Qt::AlignCenter);
    sentenceLine->setTextFormat(Qt::RichText);
    sentenceLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    sentenceLine->hide();
    Label18 = label(controls, surface, "Label18", {}, centre, hint);
    Label12 = label(controls, surface, "Label12", "Русский", centre, hint);
    Label13 = label(controls, surface, "Label13", "English", centre, hint);
    Label7 = label(controls, surface, "Label7", {}, centre);
    Label9 = label(controls, surface, "Label9", {}, centre);
    Label1 = label(controls, surface, "Label1", "1", Qt::AlignLeft);
    Label1->setEnabled(false);
    // Lists, boxes and scroll bars draw their frames and arrows from the colours around them;
    // they stay as designed when the window's background or the hints change colour.
    for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1, List1, List2, Text2,
                                                      Text4, HScroll1, HScroll2})
        ControlColours::keepColours(w);
    // A file dragged onto the window is a text to choose wherever it lands, never a name typed
    // into a box: the boxes leave drags to the window. The field's own drag is the pointer's.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text4})
        w->setAcceptDrops(false);
    setAcceptDrops(true);

    // At start only the two language choices show.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame1,  Frame2,  Frame3,   Frame4,  Frame5, Frame6, Drive1,   Dir1,
             File1,   Label4,  HScroll1, Label6,  Text4,  Label5, HScroll2, Label2,
             Text2,   Label10, Label20,  Label11, Label8, Label3, Label17,  List2,
             Label16, List1,   Text1,    Label18, Label7, Label9, Label1})
        w->setVisible(false);

    TabOrder::apply(*this);

    Timer2 = timer(this, "Timer2", 99);
    Timer3 = timer(this, "Timer3", 99);
    Timer4 = timer(this, "Timer4", 10);
}

void Form1::createMenus()
{
    tune = menuBar()->addMenu(QString());
    tune->setObjectName("tune");
    updchk = tune->addAction(QString());
    updchk->setObjectName("updchk");
    words = tune->addAction(QString());
    words->setObjectName("words");
    words->setCheckable(true);
    checkAfterRuns = tune->addAction(QString());
    checkAfterRuns->setObjectName("checkAfterRuns");
    checkAfterRuns->setCheckable(true);
    checkAfterRuns->setEnabled(false); // a user's choice: none before a login
    wordCount = tune->addMenu(QString());
    wordCount->setObjectName("wordCount");
    auto* counts = new QActionGroup(wordCount);
    for (int n = 1; n <= 3; ++n) {
        QAction* count = wordCount->addAction(QString());
        count->setCheckable(true);
        count->setChecked(n == 1);
        count->setData(n);
        counts->addAction(count);
    }
    focalColour = tune->addAction(QString());
    focalColour->setObjectName("focalColour");
    // A way of reading is a user's: there is none to choose before a login.
    for (QAction* a : {words, wordCount->menuAction(), focalColour})
        a->setEnabled(false);
    // The guess first, then every encoding the decoder reads, one of them marked.
    encoding = tune->addMenu(QString());
    encoding->setObjectName("encoding");
    auto* choices = new QActionGroup(encoding);
    std::vector<const char*> names{""};
    for (const TextDecoder::Encoding e : TextDecoder::all)
        names.push_back(TextDecoder::name(e));
    for (const char* name : names) {
        QAction* choice = encoding->addAction(QString());
        choice->setCheckable(true);
        choice->setData(QString::fromLatin1(name));
        choices->addAction(choice);
        if (!*name)
            encoding->addSeparator();
    }
    encoding->menuAction()->setEnabled(false); // until a text file is open
    info = menuBar()->addMenu(QString());
    info->setObjectName("info");
    help = info->addAction(QString());
    help->setObjectName("help");
    rst = info->addAction(QString());
    rst->setObjectName("rst");
    progress = info->addAction(QString());
    progress->setObjectName("progress");
    progress->setEnabled(false); // there is no journal to show before a login
    progress->setShortcut(QKeySequence(Qt::Key_F3));
    contents = info->addAction(QString());
    contents->setObjectName("contents");
    contents->setShortcut(QKeySequence(Qt::Key_F2));
    contents->setEnabled(false); // until a text with contents is open
    understanding = info->addAction(QString());
    understanding->setObjectName("understanding");
    understanding->setEnabled(false); // until a run of a user stopped
}

void Form1::retranslate()
{
    Label18->setCaption(Texts::namePrompt.translated());
    setWindowTitle(Texts::windowCaption.translated());
    info->setTitle(Texts::menuInfo.translated());
    help->setText(Texts::menuHelp.translated());
    rst->setText(Texts::menuAuthor.translated());
    progress->setText(Texts::menuProgress.translated());
    contents->setText(Texts::menuContents.translated());
    understanding->setText(Texts::menuUnderstanding.translated());
    checkAfterRuns->setText(Texts::menuCheckAfterRuns.translated());
    tune->setTitle(Texts::menuTune.translated());
    updchk->setText(Texts::menuUpdateCheck.translated());
    encoding->setTitle(Texts::menuEncoding.translated());
    words->setText(Texts::menuWords.translated());
    wordCount->setTitle(Texts::menuWordCount.translated());
    focalColour->setText(Texts::menuFocalColour.translated());
    for (QAction* count : wordCount->actions())
        count->setText(Texts::wordCounts[count->data().toInt() - 1].translated());
    for (QAction* choice : encoding->actions())
        if (!choice->isSeparator())
            choice->setText(EncodingChoice::label(EncodingChoice::encodingOf(*choice)));
    const Text* captions[] = {&Texts::frame1, &Texts::frame2, &Texts::frame3,
                              &Texts::frame4, &Texts::frame5, &Texts::frame6};
    for (int k = 0; k < panelCount; ++k)
        frames()[k]->setTitle(captions[k]->translated());
    Label7->setCaption(Texts::fixedPosition.translated());
    Label9->setCaption(Texts::startReading.translated());
    Label14->setCaption(Texts::clipboardLabel.translated());
    Label4->setCaption(Texts::timeOfDemonstration.translated());
    Label5->setCaption(Texts::amountOfSymbols.translated());
    Label10->setCaption(Texts::textReadingTime.translated());
    Label11->setCaption("0" + Texts::seconds.translated());
    Label20->setCaption("0" + Texts::minutes.translated());
    Label8->setCaption(Texts::readCaption.translated());
    Label17->setCaption(Texts::colorOfObjects.translated());
    Label16->setCaption(Texts::fontOfObjects.translated());
    // The lists' handlers go by position, so the items keep their order.
    List1->clear();
    for (const Text& item : Texts::fontItems)
        List1->addItem(item.translated());
    List2->clear();
    for (const Text& item : Texts::colourItems)
        List2->addItem(item.translated());
    AccessibleNames::apply(*this, st.loggedIn);
    Mnemonics::mark(menuBar());
}

void Form1::connectEvents()
{
    connect(Label12, &ClickLabel::clicked, this, [this] { language.Label12Click(); });
    connect(Label13, &ClickLabel::clicked, this, [this] { language.Label13Click(); });
    connect(Text1, &ReadingField::enterPressed, this, [this] {
        const bool before = st.loggedIn;
        login.Text1KeyPressEnter();
        progress->setEnabled(st.loggedIn);
        if (!before && st.loggedIn) {
            for (QAction* a : {words, wordCount->menuAction(), focalColour})
                a->setEnabled(true);
            AccessibleNames::apply(*this, true);
            wordMode.loggedIn();
            understandingRun.loggedIn();
        }
        // The file the program was started with is the text once a reader is there.
        if (!before && st.loggedIn && !m_fileToOpen.isEmpty())
            chooser.openDropped(std::exchange(m_fileToOpen, QString()));
    });
    connect(Text1, &ReadingField::mouseMoved, this, [this](QPoint p) {
        placement.Text1MouseMove(p);
        hover.ClearingMouseMove();
    });
    connect(Text1, &ReadingField::dragMoved, this, [this](QPoint g) { placement.DragOver(g); });
    connect(Text1, &ReadingField::dropped, this, [this](QPoint g) { placement.DragDrop(g); });

    connect(Label9, &ClickLabel::clicked, this, [this] { reading.Label9Click(); });
    connect(Timer2, &QTimer::timeout, this, [this] { statistics.Timer2Timer(); });
    connect(Timer3, &QTimer::timeout, this, [this] { statistics.Timer3Timer(); });
    connect(Label7, &ClickLabel::clicked, this, [this] {
        parameters.IndicationsOfScrollBarsValue();
        placement.Label7Click();
    });

    for (QScrollBar* bar : {HScroll1, HScroll2})
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { parameters.ScrollBarsChangeValue(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { parameters.Text2Change(); });
    connect(Text4, &QLineEdit::textChanged, this,
            [this] { parameters.ManualChangeOfScrollBarsValue(); });
    for (QLineEdit* box : {Text2, Text4})
        connect(box, &QLineEdit::returnPressed, this, [this] { reading.Text2Text3PressEnter(); });
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { chooser.Drive1Change(); });
    connect(Drive1, &DriveList::gotFocus, this, [this] { chooser.Drive1GotFocus(); });
    connect(Dir1, &FolderList::pathChanged, this, [this] { chooser.Dir1Change(); });
    connect(Dir1, &FolderList::folderClicked, this, [this] { chooser.Dir1Click(); });
    connect(File1, &QListWidget::itemClicked, this, [this] { chooser.File1Click(); });
    connect(File1, &FileList::fileChosen, this, [this] { chooser.File1Click(); });
    connect(folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& path) { chooser.folderContentChanged(path); });
    connect(folderTimer, &QTimer::timeout, this, [this] { chooser.rereadFolder(); });

    const std::array<Panel*, panelCount> panelsInOrder = frames();
    for (int k = 0; k < panelCount; ++k)
        connect(panelsInOrder[k], &Panel::clicked, this, [this, k] { panels.captionClick(k); });
    for (ClickLabel* l : {Label4, Label5})
        connect(l, &ClickLabel::clicked, this, [this] { panels.ClickFrame4(); });
    for (ClickLabel* l : {Label16, Label17})
        connect(l, &ClickLabel::clicked, this, [this] { panels.ClickFrame6(); });
    connect(surface, &WindowSurface::clicked, this, [this] { panels.ElementClick(); });

    for (ClickLabel* l : {Label10, Label11, Label20})
        connect(l, &ClickLabel::clicked, this, [this] { statistics.ClickOnTimeIndications(); });
    for (ClickLabel* l : {Label3, Label8})
        connect(l, &ClickLabel::clicked, this, [this] { statistics.ClickOnReadInformation(); });

    connect(List2, &QListWidget::itemClicked, this, [this] { colours.List2Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { fonts.List1Click(); });

    connect(Label2, &ClickLabel::clicked, this, [this] { parameters.Label2Click(); });
    connect(Label6, &ClickLabel::clicked, this, [this] { parameters.Label6Click(); });
    connect(Label14, &ClickLabel::clicked, this, [this] { clipboard.Label14Click(); });

    connect(help, &QAction::triggered, this, [this] { windows.HelpClick(); });
    connect(rst, &QAction::triggered, this, [this] { windows.RstClick(); });
    connect(updchk, &QAction::triggered, this, [this] { windows.UpdchkClick(); });
    connect(progress, &QAction::triggered, this, [this] { windows.ProgressClick(); });
    connect(contents, &QAction::triggered, this, [this] { windows.ContentsClick(); });
    connect(understanding, &QAction::triggered, this, [this] { understandingRun.CheckClick(); });
    connect(checkAfterRuns, &QAction::triggered, this,
            [this] { understandingRun.CheckAfterRunsClick(); });
    connect(tune, &QMenu::aboutToShow, this, [this] {
        encodingChoice.MenuShown();
        wordMode.ensureLoaded();
        understandingRun.ensureLoaded();
    });
    connect(words, &QAction::triggered, this, [this] { wordMode.WordsClick(); });
    for (QAction* count : wordCount->actions())
        connect(count, &QAction::triggered, this,
                [this, count] { wordMode.CountClick(count->data().toInt()); });
    connect(focalColour, &QAction::triggered, this, [this] { colours.FocalColourClick(); });
    connect(wordField, &WordField::focalColourChanged, this,
            [this](const QColor& c) { wordMode.focalColourChanged(c); });
    for (QAction* choice : encoding->actions())
        connect(choice, &QAction::triggered, this,
                [this, choice] { encodingChoice.EncodingClick(*choice); });

    connectKeys();

    for (ClickLabel* l : hover.labels())
        connect(l, &ClickLabel::mouseMoved, this, [this, l] { hover.LabelMouseMove(l); });
    for (ClickLabel* l : {Label4, Label5, Label16, Label17})
        connect(l, &ClickLabel::mouseMoved, this, [this] { hover.ClearingMouseMove(); });
    for (Panel* p : {Frame3, Frame4, Frame5, Frame6})
        connect(p, &Panel::mouseMoved, this, [this] { hover.ClearingMouseMove(); });
    connect(surface, &WindowSurface::mouseMoved, this, [this] { hover.ClearingMouseMove(); });
    connectSession();
    connectViews();
}

// The session's news, in the order its effects must come: the window first, then the journal.
void Form1::connectSession()
{
    connect(&session, &ReadingSession::runStateChanged, this, [this](bool running) {
        reading.runStateChanged(running);
        wordMode.runStateChanged(running);
        if (running) {
            journal.RunStarted();
            understandingRun.RunStarted();
        } else {
            journal.RunStopped();
            understandingRun.RunStopped();
        }
    });
    connect(&session, &ReadingSession::resumed, this,
            [this](ReadingSession::Pause reason) { reading.resumed(reason); });
    connect(&session, &ReadingSession::chunkShown, this, [this](const QString& shown) {
        wordMode.chunkShown(shown);
        reading.chunkShown(shown);
        journal.ChunkShown(shown);
    });
    connect(&session, &ReadingSession::textEnded, this, [this] {
        wordMode.clear();
        reading.StopReading();
        encodingChoice.textChanged();
        contentsChanged();
    });
    connect(&session, &ReadingSession::textChanged, this, [this] {
        wordMode.clear();
        speedTips.textChanged();
        understandingRun.textChanged();
        encodingChoice.textChanged();
        contentsChanged();
    });
    connect(&session, &ReadingSession::parametersChanged, this, [this] {
        journal.ParametersChanged();
        wordMode.parametersChanged();
    });
    connect(&statistics, &ReadingStatistics::bannerDue, this, [this] { windows.ShowBanner(); });
}

// The news of the subsystems below that the views of the run follow, each where it comes.
void Form1::connectViews()
{
    connect(&panels, &Panels::parameterControlsHidden, this,
            [this] { parameters.Text2Text4VisibleFalse(); });
    connect(&panels, &Panels::aboutToShowAllElements, this,
            [this] { parameters.IndicationsOfScrollBarsValue(); });
    connect(&layout, &Layout::restoringEndedText, this,
            [this] { statistics.CancelTimeOfReading(); });
    connect(&layout, &Layout::restoredWithElements, this,
            [this] { parameters.IndicationsOfScrollBarsValue(); });
    connect(&chooser, &FileChooser::leavingText, this,
            [this] { statistics.CancelTimeOfReading(); });
    connect(&chooser, &FileChooser::textDropped, this, [this] {
        parameters.IndicationsOfScrollBarsValue();
        placement.TopPositionOfTextField();
    });
    connect(&clipboard, &ClipboardText::leavingText, this,
            [this] { statistics.CancelTimeOfReading(); });
    connect(&encodingChoice, &EncodingChoice::textReread, this,
            [this] { statistics.ShowAmountRead(); });
}

// A text read to its end is done with, as its place is: it has to be chosen again.
void Form1::contentsChanged()
{
    contents->setEnabled(session.hasText() && !session.ended() && !session.contents().isEmpty());
}

void Form1::connectKeys()
{
    // Space is the start/stop switch, except for a box that takes typing: such a box claims the
    // key before the shortcut sees it. F1 is the help command.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(space, &QShortcut::activated, this, [this] {
        if (!st.loggedIn)
            return;
        // Accidental reading hides the switch with every element: Space then stops it as a click
        // on the window does, which brings them back.
        if (Label9->isHidden())
            panels.ElementClick();
        else
            reading.Label9Click();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { windows.HelpClick(); });
    // F10 opens the menus whatever the keyboard's layout, which the underlined letters of the
    // Russian menus need.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* menu : menuBar()->actions())
            if (menu->isVisible() && menu->isEnabled()) {
                menuBar()->setActiveAction(menu);
                return;
            }
    });
    // The two languages are a pair: either arrow goes from one to the other.
    for (auto [from, to] : {std::pair{Label12, Label13}, std::pair{Label13, Label12}})
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            auto* arrow =
                new QShortcut(QKeySequence(key), from, nullptr, nullptr, Qt::WidgetShortcut);
            connect(arrow, &QShortcut::activated, to,
                    [to = to] { to->setFocus(Qt::TabFocusReason); });
        }

    // While the text is read the arrows steer it: Up faster and Down slower by about a twentieth
    // of the time, told in a note beside the field, since the panels are hidden; Left one chunk
    // back, Right one forward. At rest they are the lists' and boxes'.
    const std::pair<QKeyCombination, std::function<void()>> arrows[] = {
        {Qt::Key_Up,
         [this] {
             parameters.stepInterval(-1);
             speedTips.intervalStepped();
         }},
        {Qt::Key_Down,
         [this] {
             parameters.stepInterval(+1);
             speedTips.intervalStepped();
         }},
        {Qt::Key_Left, [this] { session.stepBack(); }},
        {Qt::Key_Right, [this] { session.stepForward(); }},
        // One word at a time: back to the start of the sentence.
        {Qt::SHIFT | Qt::Key_Left, [this] { session.stepToSentenceStart(); }},
    };
    for (const auto& [key, act] : arrows) {
        // Without its key at rest: even a disabled shortcut would take the key from the lists.
        auto* shortcut = new QShortcut(this);
        connect(shortcut, &QShortcut::activated, this, act);
        connect(&session, &ReadingSession::runStateChanged, shortcut,
                [shortcut, k = key](bool running) {
                    shortcut->setKey(running ? QKeySequence(k) : QKeySequence());
                });
    }
}

void Form1::openAfterLogin(const QString& path)
{
    m_fileToOpen = path;
}

void Form1::openHanded(const QString& path)
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    raise();
    activateWindow();
    if (path.isEmpty())
        return;
    if (!st.loggedIn) {
        m_fileToOpen = path;
        return;
    }
    const bool waiting = !m_handed.isEmpty();
    m_handed = path;
    if (!waiting)
        QTimer::singleShot(0, this, &Form1::openHandedWhenFree);
}

void Form1::openHandedWhenFree()
{
    // A drop cannot reach a window under a box or a secondary window, nor may a path opened
    // from inside a box's own loop: the path waits, the latest one wins.
    if (!isEnabled() || QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, &Form1::openHandedWhenFree);
        return;
    }
    chooser.openDropped(std::exchange(m_handed, QString()));
}

double Form1::windowWidth() const
{
    return TwipGeometry::fromPixelsX(width());
}

bool Form1::event(QEvent* e)
{
    const bool firstFrame = e->type() == QEvent::UpdateRequest && !m_shownOnce;
    const bool done = QMainWindow::event(e);
    if (firstFrame) {
        m_shownOnce = true;
        // What the first frame does not show waits for it: the icons take longer to read
        // than the rest of the window to lay out.
        QTimer::singleShot(0, this, [this] {
            const QIcon icon = ProgramImages::windowIcon();
            QApplication::setWindowIcon(icon);
            setWindowIcon(icon);
            Dir1->loadIcons();
            // The start's passing allocations (the font configuration's parse above all) go
            // back to the system, not kept by the allocator while the window waits.
            malloc_trim(0);
        });
    }
    return done;
}

bool Form1::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    if (!from || from->window() != this)
        return QMainWindow::focusNextPrevChild(next);
    QWidget* to = TabOrder::next(from, next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A click on the disabled main window hands the keyboard back to the open secondary window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        windows.MainWindowActivated();
    if (e->type() != QEvent::WindowStateChange)
        return;
    // The platform may report a state twice; the window reacts to going down and coming back.
    const Qt::WindowStates state = windowState();
    const bool minimised = state & Qt::WindowMinimized;
    // A window manager may still offer restore, move or a double click on the title: the window
    // goes back to filling the screen, since no control could be reached in a smaller one.
    if (!minimised && !(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) && m_keepMaximised)
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
                setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
        });
    if (state & Qt::WindowMaximized)
        m_keepMaximised = true;
    if (minimised == m_minimised)
        return;
    m_minimised = minimised;
    layout.FormResize();
    if (!minimised)
        windows.MainWindowRestored();
}

QString Form1::acceptDrop(QDropEvent* e)
{
    // Before the login there is no reader to choose for; copying is all a drop may ask of its
    // source, so a move offered alone is no drop here.
    const QString path = st.loggedIn && (e->possibleActions() & Qt::CopyAction)
                             ? FileChooser::droppedPath(*e->mimeData())
                             : QString();
    if (path.isEmpty()) {
        e->ignore();
        return {};
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return path;
}

void Form1::dragEnterEvent(QDragEnterEvent* e)
{
    acceptDrop(e);
}

void Form1::dragMoveEvent(QDragMoveEvent* e)
{
    acceptDrop(e);
}

void Form1::dropEvent(QDropEvent* e)
{
    // Opened once the drop is over: the source is not kept waiting by an opening or a box.
    if (const QString path = acceptDrop(e); !path.isEmpty())
        QTimer::singleShot(0, this, [this, path] { chooser.openDropped(path); });
}

void Form1::closeEvent(QCloseEvent* e)
{
    // While a secondary window is open the main window is disabled and takes no close request,
    // as the window manager's own modality would have it; the program closes once it is back.
    if (windows.openWindow()) {
        e->ignore();
        return;
    }
    // Otherwise closing is never refused: the shutdown always ends the program.
    shutdown.FormUnload();
    e->accept();
}
