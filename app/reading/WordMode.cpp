// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/WordMode.h"

#include "app/reading/TextFieldPlacement.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Database.h"
#include "journal/Speed.h"
#include "platform/ColourReference.h"
#include "reading/ChunkRule.h"
#include "reading/ReadingSession.h"
#include "reading/WordRule.h"
#include "reading/WordText.h"
#include "ui/MenuControls.h"
#include "ui/ParameterControls.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/WordField.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

// Keeps the user's way of reading in m_way and carries it to the menus, the session's display rule
// and the database. ensureLoaded() fills m_way once per login, the menu handlers change it,
// apply() brings the rest into line and keep() stores it. While the mode is on, chunkShown() puts
// each piece on the word field, and runStateChanged() shows the sentence around it when the run
// stops. Handlers that change m_way load it first, since a later load would overwrite their
// change.
WordMode::WordMode(const MenuControls& menuControls, const ReadingControls& reading,
                   const ParameterControls& parameters, AppState& state, ReadingSession& sessionRef,
                   Peers peerRefs)
    : menus(menuControls), ui(reading), parametersUi(parameters), st(state), session(sessionRef),
      peers(peerRefs)
{
}

void WordMode::loggedIn()
{
    // Back to the defaults, so that nothing of the previous user's way remains; isOn() and words()
    // answer from them until ensureLoaded() has run.
    m_way = {};
    m_loaded = false;
}

void WordMode::ensureLoaded()
{
    if (m_loaded || !st.loggedIn)
        return;
    // Set before the lookup, so a user with nothing kept stays on the defaults and is not looked
    // up again until the next login.
    m_loaded = true;
    peers.database.transaction([&](QSqlDatabase& db) {
        if (const std::optional<ReadingWay> way = ReadingWaysTable::find(db, st.userName))
            m_way = *way;
        return true;
    });
    {
        // The colour as kept is no news to keep.
        const QSignalBlocker quiet(ui.wordField);
        ui.wordField->setFocalColour(m_way.focalColour
                                         ? ColourReference::toColor(*m_way.focalColour)
                                         : WordField::defaultFocalColour());
    }
    apply();
}

void WordMode::WordsClick()
{
    ensureLoaded();
    m_way.wordsOn = menus.words->isChecked();
    apply();
    keep();
}

void WordMode::CountClick(int words)
{
    ensureLoaded();
    // The number already in force neither touches the run nor writes to the database.
    if (words == m_way.words)
        return;
    m_way.words = words;
    apply();
    keep();
}

void WordMode::focalColourChanged(const QColor& colour)
{
    // keep() writes the whole of m_way, so the kept choices must be loaded first or the defaults
    // would replace them.
    ensureLoaded();
    m_way.focalColour = ColourReference::fromColor(colour);
    keep();
}

void WordMode::ForgetUser()
{
    // Each call of keep() follows ensureLoaded(), which sets this flag for a logged-in user, so
    // without it there is no row to remove.
    if (!m_loaded)
        return; // nothing was kept
    peers.database.transaction(
        [&](QSqlDatabase& db) { return ReadingWaysTable::forget(db, st.userName); });
}

void WordMode::apply()
{
    menus.words->setChecked(m_way.wordsOn);
    for (QAction* choice : menus.wordCount->actions())
        choice->setChecked(choice->data().toInt() == m_way.words);
    const bool words = session.rule().showsWords();
    // Null while the session shows chunks. A new number of words then changes only m_way and the
    // menu, and the run goes on; with a WordRule of 1 and a choice of 2, the rule is replaced. The
    // pointer belongs to the session's present rule and is not for use after setRule().
    const auto* rule = dynamic_cast<const WordRule*>(&session.rule());
    if (m_way.wordsOn != words || (rule && rule->words() != m_way.words)) {
        // Another way of showing ends the run, as a change of the parameters does; the text
        // goes on from the word or chunk where it stopped.
        if (session.isRunning() || session.isHeld())
            session.pause(ReadingSession::Pause::Window);
        if (m_way.wordsOn)
            session.setRule(std::make_unique<WordRule>(m_way.words));
        else
            session.setRule(std::make_unique<ChunkRule>());
        clear();
        // Comes after setRule(), because the field's line count depends on whether the new rule
        // shows words.
        if (st.loggedIn)
            peers.placement.TopPositionOfTextField();
    }
    showSpeed();
}

void WordMode::keep()
{
    if (!st.loggedIn)
        return;
    peers.database.transaction(
        [&](QSqlDatabase& db) { return ReadingWaysTable::keep(db, st.userName, m_way); });
}

void WordMode::chunkShown(const QString& shown)
{
    if (!isOn())
        return;
    // The focal index is counted in the trimmed word, the same string the field gets; counted
    // before trimming, one leading space would put it one letter too far.
    const QString word = ChunkRule::forField(shown).trimmed();
    ui.wordField->setWord(word, WordText::focalIndex(word));
    ui.sentenceLine->hide();
}

void WordMode::runStateChanged(bool running)
{
    // An empty word means clear() has run or nothing was shown yet, so there is no piece to mark
    // in a sentence.
    if (!isOn() || running || ui.wordField->word().isEmpty() || session.ended()) {
        ui.sentenceLine->hide();
        return;
    }
    const ReadingSession::Sentence sentence = session.sentenceAround();
    if (sentence.text.isEmpty())
        return;
    // The word marked in the focal letter's colour, the rest as the field's text.
    const QString colour = ui.wordField->focalColour().name();
    // Each part is cut first and escaped after, because the mark counts characters of the plain
    // text. In "a < b" the b stands at 4, but after escaping at 7.
    ui.sentenceLine->setText(
        sentence.text.left(sentence.markFrom).toHtmlEscaped() +
        QStringLiteral("<b><font color=\"%1\">").arg(colour) +
        sentence.text.mid(sentence.markFrom, sentence.markLength).toHtmlEscaped() +
        QStringLiteral("</font></b>") +
        sentence.text.mid(sentence.markFrom + sentence.markLength).toHtmlEscaped());
    // In the colour of the surface's own commands: the desktop's text may be light on it.
    QPalette palette = ui.sentenceLine->palette();
    palette.setColor(QPalette::WindowText, ui.Label9->palette().color(QPalette::WindowText));
    ui.sentenceLine->setPalette(palette);
    // Called once the text is set, since the line's height depends on it.
    placeSentence();
    ui.sentenceLine->show();
    ui.sentenceLine->raise();
}

void WordMode::placeSentence()
{
    QLabel* line = ui.sentenceLine;
    const QRect field = ui.Text1->geometry();
    QFont font = ui.Text1->font();
    // A font sized in pixels reports -1 here and keeps its size. Otherwise 20 points give 12, and
    // 10 points give 8 rather than 6.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(8.0, font.pointSizeF() * 0.6));
    line->setFont(font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, ui.Text1->palette().color(QPalette::Text));
    line->setPalette(palette);
    const int width = std::max(field.width(), 200);
    // Asked after the font is set, as the wrapped height follows from it; a result of 0 or less
    // falls back on the size hint below.
    const int height = line->heightForWidth(width);
    // The line is centred under the field even when the minimum of 200 makes it wider.
    // QRect::bottom() is the last row inside, so the 4 leaves 3 free rows between them.
    line->setGeometry(field.center().x() - width / 2, field.bottom() + 4, width,
                      height > 0 ? height : line->sizeHint().height());
}

void WordMode::parametersChanged()
{
    showSpeed();
}

void WordMode::showSpeed()
{
    QLabel* speed = parametersUi.wordSpeed;
    if (!isOn()) {
        speed->hide();
        return;
    }
    // In the colour and face of the time's value beside it, whatever the desktop's text.
    QPalette palette = speed->palette();
    palette.setColor(QPalette::WindowText,
                     parametersUi.Label6->palette().color(QPalette::WindowText));
    speed->setPalette(palette);
    speed->setText(Texts::wordsPerMinuteValue.translated(
        static_cast<int>(std::lround(Speed::wordsPerMinute(session.interval())))));
    // Under the time's bar, ending where its value does.
    const QRect bar = parametersUi.HScroll1->geometry();
    const QRect value = parametersUi.Label6->geometry();
    // The strip between the two bars, without their own rows: a bar at 100 with a height of 20 has
    // its bottom at 119, so the strip starts at 120.
    const int top = bar.bottom() + 1;
    const int bottom = parametersUi.HScroll2->geometry().top() - 1;
    speed->setGeometry(bar.left(), top, value.right() - bar.left(),
                       std::max(speed->sizeHint().height(), bottom - top) / 2);
    speed->setFont(parametersUi.Label6->font());
    // apply() can get here before a login, and the label then stays hidden.
    speed->setVisible(st.loggedIn);
}

void WordMode::clear()
{
    // The empty word also keeps runStateChanged() from bringing the sentence back before another
    // piece is shown.
    ui.wordField->setWord(QString(), 0);
    ui.sentenceLine->hide();
}
