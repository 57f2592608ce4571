// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/ReadingLoop.h"

#include "app/reading/ReadingParameters.h"
#include "app/reading/ReadingStatistics.h"
#include "app/reading/TextFieldPlacement.h"
#include "app/reading/WordMode.h"
#include "books/BookText.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "platform/Platform.h"
#include "reading/ChunkRule.h"
#include "sources/FileChooser.h"
#include "ui/DesignSizes.h"
#include "ui/Panels.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/PassingNote.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QTimer>

#include <cmath>

using Pause = ReadingSession::Pause;

ReadingLoop::ReadingLoop(const ReadingControls& controls, AppState& state,
                         ReadingSession& sessionRef, Platform& platformRef, Peers peerRefs)
    : ui(controls), st(state), session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

bool ReadingLoop::fieldShowsNotice() const
{
    const QString t = ui.Text1->text();
    return Texts::endNotice.inEveryLanguage().contains(t) ||
           Texts::chooseFileNotice.inEveryLanguage().contains(t);
}

void ReadingLoop::Label9Click()
{
    peers.parameters.IndicationsOfScrollBarsValue();
    if (!session.isRandom())
        peers.placement.RememberTextFieldPosition();
    if (m_switchBusy)
        return;
    m_switchBusy = true;
    if (!session.hasText()) {
        noTextChosen();
    } else {
        st.readingStarted = true;
        if (!session.isRunning()) {
            peers.panels.ShownHiddenFrames();
            if (!session.isRandom())
                peers.panels.HideFrames();
            if (session.ended())
                peers.statistics.CancelTimeOfReading();
            const std::optional<Place> place = peers.places.PlaceAtStart();
            // The last file the profile keeps is offered by its own rule, once a run. The open
            // text's name, not the highlight: the list may show another folder, or its file may
            // be gone from it.
            const bool lastFile = !st.savedFileName.isEmpty() && st.lastFileName &&
                                  st.savedFileName == *st.lastFileName;
            if (!session.isClipboard() && !m_resumeAsked && lastFile)
                ResumeOffer();
            else if (place && !lastFile)
                OfferPlace(*place);
            peers.chooser.ShowTextInformation();
            StartReading();
        } else {
            session.pause(Pause::User);
            peers.places.KeepPlace();
            peers.panels.ShowFrames();
        }
    }
    m_switchBusy = false;
}

void ReadingLoop::Text2Text3PressEnter()
{
    // The panels' animation lets other input through: the switch waits for the start.
    if (m_switchBusy)
        return;
    m_switchBusy = true;
    if (session.hasText()) {
        if (session.ended())
            peers.statistics.CancelTimeOfReading();
        peers.panels.HideFrames();
        StartReading();
    } else {
        noTextChosen();
    }
    m_switchBusy = false;
}

bool ReadingLoop::askToContinue(double percent)
{
    QString title = Texts::resumeTitle.translated();
    if (percent > 1)
        title +=
            QString::number(static_cast<qint64>(std::floor(percent))) + Texts::percent.translated();
    else
        title += QString::number(static_cast<qint64>(
                     std::floor(static_cast<double>(session.length()) * percent / 100))) +
                 Texts::resumeSymbols.translated();
    const QString name = peers.chooser.selectedFileName();
    const QString question = Texts::resumeQuestion.translated() + BookText::shownName(name) +
                             Texts::resumeQuestionEnd.translated();
    return platform.messageBox(question, Platform::YesNoQuestion, title) == Platform::AnswerYes;
}

void ReadingLoop::OfferPlace(const Place& place)
{
    if (askToContinue(place.percent))
        session.continueFrom(place.charsRead, place.percent);
}

void ReadingLoop::ResumeOffer()
{
    const bool yes = askToContinue(st.savedPercent);
    m_resumeAsked = true;
    if (!yes)
        return;
    // The characters already read are skipped, not held: a large text would not fit.
    const double skip =
        std::nearbyint(static_cast<double>(session.length()) * st.savedPercent / 100);
    session.continueFrom(static_cast<qint64>(skip), st.savedPercent);
}

void ReadingLoop::ReadFrom(qint64 chars)
{
    session.moveTo(chars);
    m_resumeAsked = true;
    peers.places.PlaceChosen();
    peers.statistics.ShowAmountRead();
}

void ReadingLoop::StartReading()
{
    // The typed values are taken before the run goes. A hold lies only over a run that went,
    // whose values were taken at its start, and typing ends a run: a resume takes none.
    peers.parameters.CheckIfText2Text3IsNumeric();
    peers.words.ensureLoaded();
    session.start();
    afterStart(false);
}

void ReadingLoop::afterStart(bool boxesStayOpen)
{
    if (!boxesStayOpen)
        peers.parameters.IndicationsOfScrollBarsValue();
    peers.placement.TopPositionOfTextField();
    st.panelsOpenedOnce = true;
}

void ReadingLoop::runStateChanged(bool running)
{
    ui.Label7->setEnabled(!running);
    if (running) {
        ui.Label9->setCaption(Texts::stopReading.translated());
        if (session.isRandom())
            peers.panels.HideAllElements();
        ui.Timer2->start();
        ui.Timer3->start();
        return;
    }
    ui.Timer2->stop();
    ui.Timer3->stop();
    // The panels come back with the time's own value.
    ui.speedNote->hide();
    ui.Label9->setCaption(Texts::startReading.translated());
    if (session.isRandom() && !fieldShowsNotice())
        peers.placement.Text1TopLeft();
}

void ReadingLoop::resumed(Pause reason)
{
    // A picker gives the run back as it was; a drag or a window leaves the boxes as they were.
    if (reason == Pause::Picker)
        return;
    afterStart(reason == Pause::Drag || reason == Pause::Dialog);
}

void ReadingLoop::chunkShown(const QString& shown)
{
    // One word at a time shows the word over the field, and jumps only where a sentence starts.
    const bool words = session.rule().showsWords();
    ui.Text1->setText(words ? QString() : ChunkRule::forField(shown));
    if (session.isRandom() && (!words || session.shownStartsSentence())) {
        platform.reseedRandom();
        const double r = platform.nextRandom();
        TwipGeometry::setTop(
            ui.Text1,
            (DesignSizes::accidentalHeight * st.scaleY - TwipGeometry::height(ui.Text1)) * r);
        platform.reseedRandom();
        const double r2 = platform.nextRandom();
        TwipGeometry::setLeft(
            ui.Text1,
            (DesignSizes::accidentalWidth * st.scaleX - TwipGeometry::width(ui.Text1)) * r2);
    }
    peers.statistics.ShowAmountRead();
}

void ReadingLoop::noTextChosen()
{
    peers.parameters.CheckIfText2Text3IsNumeric();
    peers.chooser.IfNoFileWasChosen();
    peers.parameters.Text2Text4VisibleFalse();
    if (!ui.Label9->isHidden())
        peers.parameters.IndicationsOfScrollBarsValue();
}

void ReadingLoop::StopReading()
{
    peers.places.TextDropped();
    noTextChosen();
    ui.Text1->setText(Texts::endNotice.translated());
    // The end of the clipboard's text is not the end of the last text file.
    if (!session.isClipboard())
        st.lastFileName = QString();
    peers.statistics.ShowAmountRead();
}
