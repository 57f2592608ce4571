// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ReadingLoop.h"

#include "books/BookText.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "journal/Journal.h"
#include "platform/Platform.h"
#include "reading/ChunkRule.h"
#include "reading/ParameterControls.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingParameters.h"
#include "reading/ReadingStatistics.h"
#include "reading/StatisticsControls.h"
#include "reading/TextFieldPlacement.h"
#include "sources/FileChooser.h"
#include "sources/TextSource.h"
#include "ui/DesignSizes.h"
#include "ui/Panels.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

ReadingLoop::ReadingLoop(const ReadingControls& controls,
                         const StatisticsControls& statisticsControls,
                         const ParameterControls& parameterControls, AppState& state,
                         Platform& platformRef, Peers peers)
    : ui(controls), statisticsUi(statisticsControls), parametersUi(parameterControls), st(state),
      platform(platformRef), chooser(peers.chooser), panels(peers.panels),
      placement(peers.placement), parameters(peers.parameters), statistics(peers.statistics),
      journal(peers.journal), places(peers.places)
{
}

int ReadingLoop::symbols() const
{
    return st.randomMode ? st.randomSymbols : st.fixedSymbols;
}

TextSource& ReadingLoop::source()
{
    return st.clipboardMode ? st.file3 : st.file1;
}

bool ReadingLoop::fieldShowsNotice() const
{
    // Compared in every language, so a notice put up before the language was switched is still
    // recognised.
    const QString t = ui.Text1->text();
    return Texts::endNotice.inEveryLanguage().contains(t) ||
           Texts::chooseFileNotice.inEveryLanguage().contains(t);
}

void ReadingLoop::Label9Click()
{
    parameters.IndicationsOfScrollBarsValue();
    if (!st.randomMode)
        placement.RememberTextFieldPosition();
    // The panel animations below let other clicks through.
    if (st.startStopBusy)
        return;
    // Every path below reaches the reset at the end; a return in between would leave the switch
    // deaf to later clicks.
    st.startStopBusy = true;
    if (!st.textReady) {
        chooser.IfNoFileWasChosen();
    } else {
        // An odd count starts and an even one pauses. From 0 a click makes 1 and starts;
        // StartTimers() sets 1, so the next click makes 2 and pauses, and StopTimer() goes back to
        // 0.
        st.startStopCount += 1;
        st.readingStarted = true;
        if (st.startStopCount % 2 != 0) {
            panels.ShownHiddenFrames();
            if (!st.randomMode)
                panels.HideFrames();
            if (st.textEnded)
                statistics.CancelTimeOfReading();
            const std::optional<Place> place = places.PlaceAtStart();
            // The last file the profile keeps is offered by its own rule, once a run.
            const bool lastFile = st.savedFileName == chooser.selectedFileName();
            // With the saved file and its question already asked, neither offer is made, so going
            // on after a pause does not add the saved share again.
            if (!st.clipboardMode && !st.resumeAsked && lastFile)
                ResumeOffer();
            else if (place && !lastFile)
                OfferPlace(*place);
            chooser.ShowTextInformation();
            // Only after the offers: it takes percentRead, which an accepted offer raises, as the
            // base the ticks count from.
            StartReading();
        } else {
            StopTimer();
            places.KeepPlace();
            panels.ShowFrames();
            st.pausedByDrag = false;
        }
    }
    st.startStopBusy = false;
}

bool ReadingLoop::askToContinue(double percent)
{
    QString title = Texts::resumeTitle.translated();
    // Above 1 percent the title gives whole percents, 37.8 as 37. Up to and including 1 it gives
    // characters: 0.5 percent of 50000 is shown as 250.
    if (percent > 1)
        title +=
            QString::number(static_cast<qint64>(std::floor(percent))) + Texts::percent.translated();
    else
        title += QString::number(static_cast<qint64>(
                     std::floor(static_cast<double>(st.fileLength) * percent / 100))) +
                 Texts::resumeSymbols.translated();
    const QString name = chooser.selectedFileName();
    const QString question = Texts::resumeQuestion.translated() + BookText::shownName(name) +
                             Texts::resumeQuestionEnd.translated();
    return platform.messageBox(question, Platform::YesNoQuestion, title) == Platform::AnswerYes;
}

void ReadingLoop::OfferPlace(const Place& place)
{
    if (!askToContinue(place.percent))
        return;
    st.file1.skip(place.charsRead);
    st.percentRead += place.percent;
}

void ReadingLoop::ResumeOffer()
{
    const bool yes = askToContinue(st.savedPercent);
    st.resumeAsked = true;
    if (!yes)
        return;
    // The characters already read are skipped, not held: a large text would not fit.
    const double skip = std::nearbyint(static_cast<double>(st.fileLength) * st.savedPercent / 100);
    // A saved share of 12.5 percent in a text of 200000 gives 25000 characters to skip.
    if (skip > 0)
        st.file1.skip(static_cast<qint64>(skip));
    st.percentRead += st.savedPercent;
}

void ReadingLoop::StartReading()
{
    // Before the timers start: an accepted value that moves a bar runs ScrollBarsChangeValue(),
    // which stops them, and a refused one opens a message box.
    parameters.CheckIfText2Text3IsNumeric();
    StartReadingText();
    if (!st.pausedByDrag)
        parameters.IndicationsOfScrollBarsValue();
    placement.TopPositionOfTextField();
    // The count and the base change together, since a tick adds the count's share to the base;
    // resetting just one would count chunks twice or lose them.
    st.chunkCount = 0;
    st.percentBase = st.percentRead;
    st.panelsOpenedOnce = true;
}

void ReadingLoop::StartReadingText()
{
    ui.Label9->setCaption(Texts::stopReading.translated());
    if (st.randomMode)
        panels.HideAllElements();
    StartTimers();
}

void ReadingLoop::StartTimers()
{
    ui.Label7->setEnabled(false);
    ui.Timer1->start();
    ui.Timer2->start();
    ui.Timer3->start();
    // Reading also begins from Enter in an entry box or after a picker, without a click; the count
    // of 1 makes the next click a pause there too.
    st.startStopCount = 1;
    journal.RunStarted();
}

void ReadingLoop::StopTimers()
{
    ui.Label7->setEnabled(true);
    ui.Timer1->stop();
    ui.Timer2->stop();
    ui.Timer3->stop();
    // After the timers: a box the journal may show must not let them tick under it.
    journal.RunStopped();
}

void ReadingLoop::StopTimer()
{
    st.startStopCount = 0;
    // Read before StopTimers(), as the timer is inactive afterwards.
    st.timerWasRunning = ui.Timer1->isActive();
    StopTimers();
    ui.Label9->setCaption(Texts::startReading.translated());
    if (st.randomMode && !fieldShowsNotice())
        placement.Text1TopLeft();
}

void ReadingLoop::Timer1Timer()
{
    const int n = symbols();
    TextSource& src = source();
    // The last chunk stood for its full time; now the end notice takes its place. A source
    // with nothing left to show ends at once.
    if (src.atEnd() && st.carryTail.isEmpty()) {
        StopReading();
        showAmountRead();
        return;
    }
    st.chunkCount += 1;
    st.backoffCount = 0;
    if (src.isOpen())
        st.chunkText = src.read(n);
    // Chunks count at the full amount asked for, so characters carried over are included. Five
    // chunks of 20 in a text of 1000, from a base of 0, make 10 percent. A length of 0 would
    // divide by zero.
    if (st.fileLength != 0)
        st.percentRead = st.percentBase + 100.0 * static_cast<double>(st.chunkCount) * n /
                                              static_cast<double>(st.fileLength);
    st.rawChunk = st.chunkText;
    // Nothing follows the end to carry into: the rest of the text is shown as it stands.
    QString carry;
    // Asked again because the read may have reached the end. Full chunks can overshoot there: 90
    // characters at 20 a chunk take five and would give 111 percent. The carry stays empty, so the
    // next tick ends the text.
    if (src.atEnd()) {
        st.percentRead = 100;
    } else {
        const TrimmedChunk chunk = ChunkRule::trim(st.rawChunk, n, parametersUi.HScroll2->value());
        st.chunkText = chunk.shown;
        st.backoffCount = chunk.backoff;
        carry = chunk.carry;
    }
    // What the last tick held back goes first: if trim() carried "bo", this chunk starts with
    // "bo". The carry is replaced only after it has been used here.
    const QString shown = st.carryTail + st.chunkText;
    ui.Text1->setText(ChunkRule::forField(shown));
    journal.ChunkShown(shown);
    st.carryTail = carry;
    st.percentRead = std::min(st.percentRead, 100.0);
    if (st.randomMode) {
        platform.reseedRandom();
        const double r = platform.nextRandom();
        // The field's own height is taken off the area first, so that the whole field fits: 3000
        // left over and a draw of 0.25 give a top of 750.
        TwipGeometry::setTop(
            ui.Text1,
            (DesignSizes::accidentalHeight * st.scaleY - TwipGeometry::height(ui.Text1)) * r);
        platform.reseedRandom();
        const double r2 = platform.nextRandom();
        TwipGeometry::setLeft(
            ui.Text1,
            (DesignSizes::accidentalWidth * st.scaleX - TwipGeometry::width(ui.Text1)) * r2);
    }
    showAmountRead();
}

void ReadingLoop::showAmountRead()
{
    // With a charsBase of 300, 12.5 percent of a text of 2000 gives 250 + 300 = 550. Both views
    // need this done first.
    st.charsRead =
        std::floor(st.percentRead / 100 * static_cast<double>(st.fileLength) + st.charsBase);
    if (st.timeViewCount % 2 != 0)
        statisticsUi.Label3->setCaption(QString::number(static_cast<qint64>(st.charsRead)) +
                                        Texts::symbols.translated());
    else
        statistics.ChangeReadInformation();
}

void ReadingLoop::StopReading()
{
    StopTimer();
    // textEnded makes the next start call CancelTimeOfReading(); with textReady off, a click asks
    // the chooser instead of starting.
    st.textEnded = true;
    st.textReady = false;
    places.TextDropped();
    chooser.IfNoFileWasChosen();
    ui.Text1->setText(Texts::endNotice.translated());
    // The end of the clipboard's text is not the end of the last text file.
    if (!st.clipboardMode)
        st.lastFileName = QString();
    st.file1.close();
}

void ReadingLoop::StartOfList()
{
    ui.Label9->setCaption(Texts::startReading.translated());
    st.startStopCount = 0;
    if (ui.Timer1->isActive()) {
        // StopTimers() rather than StopTimer(), so timerWasRunning and the field's position stay
        // untouched. The note is not cleared here, so a second picker opened before EndOfList()
        // keeps it.
        StopTimers();
        st.resumeAfterDialog = true;
    }
}

void ReadingLoop::EndOfList()
{
    // This leaves chunkCount and percentBase alone, so the share read goes on from where the
    // picker interrupted it.
    if (st.resumeAfterDialog)
        StartReadingText();
    st.resumeAfterDialog = false;
}
