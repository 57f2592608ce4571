// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SecondaryWindows.h"

#include "BuildSettings.h"
#include "app/ContentsWindow.h"
#include "app/Form2.h"
#include "app/Startup.h"
#include "app/reading/ReadingLoop.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "journal/Speed.h"
#include "online/Form3.h"
#include "online/Form4.h"
#include "online/OnlineSettings.h"
#include "online/VersionRecord.h"
#include "platform/Platform.h"
#include "progress/ProgressWindow.h"
#include "reading/ReadingSession.h"
#include "ui/Layout.h"
#include "ui/LoginControls.h"
#include "ui/Panels.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

// Leads from the menu commands into the secondary windows and back to the main one. A command
// calls MenuClick, makes its window if the pointer is null, connects it with open(), loads it with
// FormLoad and puts it in front with showOnTop. When the window emits unloaded, the handler from
// open() clears the pointer and UnloadForms restores the main window. The pointers are the shared
// state: they decide whether a window is made, and openWindow() reads them. The About box is a
// plain message box, and the banner has its own unloaded handler.
SecondaryWindows::SecondaryWindows(const LoginControls& controls,
                                   const ReadingControls& readingControls, QWidget& windowRef,
                                   AppState& state, ReadingSession& sessionRef,
                                   Platform& platformRef, Peers peerRefs)
    : ui(controls), readingUi(readingControls), window(windowRef), st(state), session(sessionRef),
      platform(platformRef), peers(peerRefs)
{
}

SecondaryWindows::~SecondaryWindows()
{
    // The QPointers turn null when their window is destroyed elsewhere, so a window already gone
    // is not deleted twice; deleting null does nothing.
    delete m_form2;
    delete m_form3;
    delete m_form4;
    delete m_progress;
    delete m_contents;
    delete m_understanding;
}

UnderstandingWindow* SecondaryWindows::understandingWindow() const
{
    return m_understanding;
}

ContentsWindow* SecondaryWindows::contentsWindow() const
{
    return m_contents;
}

Form4* SecondaryWindows::form4() const
{
    return m_form4;
}

Form2* SecondaryWindows::form2() const
{
    return m_form2;
}

Form3* SecondaryWindows::form3() const
{
    return m_form3;
}

ProgressWindow* SecondaryWindows::progressWindow() const
{
    return m_progress;
}

// Gives the first pointer that is set, the banner's included. A window that has emitted unloaded
// no longer counts, even if its object still exists, because the handlers clear the pointer at
// once.
SecondaryWindow* SecondaryWindows::openWindow() const
{
    if (m_form2)
        return m_form2;
    if (m_form3)
        return m_form3;
    if (m_form4)
        return m_form4;
    if (m_contents)
        return m_contents;
    if (m_understanding)
        return m_understanding;
    return m_progress;
}

void SecondaryWindows::MainWindowRestored()
{
    if (SecondaryWindow* w = openWindow())
        w->comeBack();
}

void SecondaryWindows::MainWindowActivated()
{
    SecondaryWindow* w = openWindow();
    if (!w || !w->isVisible())
        return;
    // Put off until the current activation has been handled. With w as the context the call is
    // dropped if the window is destroyed first, and its state is asked again because it may have
    // been closed or minimised meanwhile.
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && !w->isMinimized()) {
            w->raise();
            w->activateWindow();
        }
    });
}

void SecondaryWindows::MenuClick()
{
    peers.panels.HideAllElements();
    // The Dialog reason must match the resume in UnloadForms, which lifts this same pause.
    session.pause(ReadingSession::Pause::Dialog);
    readingUi.Text1->setVisible(false);
    window.setEnabled(false);
}

void SecondaryWindows::UnloadForms()
{
    // Enabled before anything else, as a disabled window cannot take the input that activateWindow
    // asks for at the end. A stage other than 1, 2 or 3 gets just these two steps.
    window.setEnabled(true);
    const QString stage = ui.Label1->caption();
    if (stage == QLatin1String("1")) {
        ui.Label12->setVisible(true);
        ui.Label13->setVisible(true);
    } else if (stage == QLatin1String("2")) {
        readingUi.Text1->setVisible(true);
        ui.Label18->setVisible(true);
    } else if (stage == QLatin1String("3")) {
        peers.panels.ShowAllElements();
        readingUi.Text1->setVisible(true);
        session.resume(ReadingSession::Pause::Dialog);
    }
    window.activateWindow();
}

void SecondaryWindows::open(SecondaryWindow* w)
{
    // Unloaded at once: the next command loads a new window from its design state.
    QObject::connect(w, &SecondaryWindow::unloaded, &window, [this, w] {
        // The pointer is cleared before UnloadForms runs, so whatever asks openWindow() from there
        // no longer finds the closing window. The banner is not listed because ShowBanner connects
        // it separately; a new kind of window opened through here needs its own line.
        if (w == m_form2)
            m_form2 = nullptr;
        if (w == m_form4)
            m_form4 = nullptr;
        if (w == m_progress)
            m_progress = nullptr;
        if (w == m_contents)
            m_contents = nullptr;
        if (w == m_understanding)
            m_understanding = nullptr;
        UnloadForms();
    });
}

void SecondaryWindows::showOnTop(SecondaryWindow* w)
{
    // MenuClick has disabled the main window, and Qt passes that state on to child widgets, so the
    // secondary window is enabled by a call of its own.
    w->setEnabled(true);
    w->show();
    w->centre();
    w->raise();
    w->activateWindow();
}

void SecondaryWindows::HelpClick()
{
    MenuClick();
    if (!m_form2) {
        m_form2 = new Form2(window, platform, {.layout = peers.layout});
        open(m_form2);
        m_form2->FormLoad();
    }
    m_form2->setEnabled(true);
    QPlainTextEdit* text = st.eng ? m_form2->Text2 : m_form2->Text1;
    text->setVisible(true);
    // Once logged in, the help text shows no caret, as the reading field does not.
    if (st.loggedIn) {
        peers.startup.HideCarets();
        text->setCursorWidth(0);
    }
    showOnTop(m_form2);
    text->setFocus();
}

void SecondaryWindows::RstClick()
{
    session.pause(ReadingSession::Pause::Dialog);
    // The release number is its date, yyyymmdd.
    const int release = VersionRecord::builtInRelease;
    // Cuts the digits apart by division: 20050312 gives 20050312 / 10000 = 2005, 200503 % 100 = 3
    // and 20050312 % 100 = 12, shown as 12.03.2005.
    const QDate date(release / 10000, release / 100 % 100, release % 100);
    const QString text = QStringLiteral("Velorn\n") + Texts::aboutRelease.translated() +
                         date.toString(QStringLiteral("dd.MM.yyyy")) + '\n' +
                         QString::fromUtf8(VELORN_AUTHOR_LINE);
    platform.messageBox(text, Platform::OkInformation, Texts::menuAuthor.translated());
    session.resume(ReadingSession::Pause::Dialog);
}

void SecondaryWindows::UpdchkClick()
{
    MenuClick();
    if (!m_form4) {
        // Must be set before ResizeForm4 below: the layout is handed form4() as its way to this
        // window, and that returns this pointer.
        m_form4 =
            new Form4(window, platform, st, {.layout = peers.layout, .updates = peers.updates});
        open(m_form4);
        m_form4->FormLoad();
    }
    // The centred captions follow their new widths.
    peers.layout.ResizeForm4();
    showOnTop(m_form4);
}

void SecondaryWindows::ProgressClick()
{
    MenuClick();
    if (!m_progress) {
        // Made anew at each opening: it shows the journal as it stands, the run just paused too.
        m_progress = new ProgressWindow(window, platform, {.journal = peers.journal},
                                        st.eng ? QLocale(QLocale::English, QLocale::UnitedStates)
                                               : QLocale(QLocale::Russian, QLocale::Russia));
        open(m_progress);
        m_progress->FormLoad();
    }
    showOnTop(m_progress);
}

void SecondaryWindows::ContentsClick()
{
    // Checked before MenuClick: leaving after it would keep the main window disabled with no
    // secondary window to give it back.
    if (session.contents().isEmpty() || session.ended())
        return;
    // Comes before the place and speed are taken below, so they are read with the reading paused.
    // The window gets them as a snapshot.
    MenuClick();
    if (!m_contents) {
        // Made anew at each opening, from where the reading stands now.
        const ContentsWindow::Reading reading{
            .length = session.length(),
            .place = peers.places.currentPlace().charsRead,
            .charsPerMinute = Speed::charsPerMinute(session.symbols(), session.interval())};
        m_contents = new ContentsWindow(window, platform, session.contents(), reading);
        open(m_contents);
        // The place moves before the window gives the main window back, so the run that goes
        // on there reads from it.
        QObject::connect(m_contents, &ContentsWindow::chosen, &window,
                         [this](qint64 chars) { peers.reading.ReadFrom(chars); });
        m_contents->FormLoad();
    }
    showOnTop(m_contents);
    m_contents->Tree1->setFocus();
}

UnderstandingWindow*
SecondaryWindows::UnderstandingClick(QList<UnderstandingCheck::Question> questions,
                                     const UnderstandingWindow::Run& run)
{
    MenuClick();
    // Deleting sends no close event, so unloaded is not emitted and UnloadForms does not run: the
    // main window stays disabled for the new check.
    delete m_understanding; // one check at a time, the last run's
    m_understanding = new UnderstandingWindow(window, platform, std::move(questions), run);
    open(m_understanding);
    m_understanding->FormLoad();
    showOnTop(m_understanding);
    // Handed back so that the caller can connect to checked and intervalChosen. Loading emits
    // neither, so connecting after the return misses nothing.
    return m_understanding;
}

void SecondaryWindows::ShowBanner()
{
    // Without a sponsor site there is no sponsor to show or to open.
    if (OnlineSettings::sponsorSite().isEmpty())
        return;
    // Comes after the test for a sponsor site, so that without one the reading is not interrupted
    // at all.
    MenuClick();
    if (!m_form3) {
        m_form3 =
            new Form3(window, platform, readingUi, {.panels = peers.panels, .session = session});
        // The banner gives the main window back itself, as its time runs out.
        QObject::connect(m_form3, &Form3::unloaded, &window, [this] { m_form3 = nullptr; });
        m_form3->FormLoad();
    }
    m_form3->show();
    m_form3->centre();
    m_form3->setEnabled(true);
    m_form3->Timer1->start();
}
