// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/SpeedTips.h"

#include "core/Texts.h"
#include "journal/Speed.h"
#include "reading/ReadingSession.h"
#include "reading/TypedValue.h"
#include "sources/TextDecoder.h"
#include "ui/ParameterControls.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/PassingNote.h"

#include <QFile>
#include <QFont>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

namespace {
// The word length of a text is taken from its beginning: enough for a stable mean, read at once.
constexpr qint64 sampleBytes = 64 * 1024;
constexpr qsizetype sampleChars = 64 * 1024;
} // namespace

SpeedTips::SpeedTips(const ParameterControls& controls, const ReadingControls& reading,
                     const ReadingSession& sessionRef)
    : ui(controls), field(reading), session(sessionRef)
{
}

void SpeedTips::setUp()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label2, ui.Label6, ui.Text2, ui.Text4})
        w->installEventFilter(this);
}

bool SpeedTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), tip(), qobject_cast<QWidget*>(watched));
    return true;
}

double SpeedTips::wordLength()
{
    if (!session.hasText())
        return Speed::standardWordLength;
    if (m_wordLength)
        return *m_wordLength;
    QString sample;
    if (session.isClipboard()) {
        sample = session.clipboardText().left(sampleChars);
    } else if (!session.beginning().isNull()) {
        // A book's text was read whole: its words, not its file's bytes.
        sample = session.beginning().left(sampleChars);
    } else {
        QFile file(session.path());
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.read(sampleBytes);
            if (const auto mark = TextDecoder::detectMark(bytes))
                bytes.remove(0, mark->size);
            TextDecoder decoder(session.textFile().encoding());
            decoder.decode(bytes, TextDecoder::noLimit, sample);
        }
    }
    m_wordLength = Speed::meanWordLength(sample).value_or(Speed::standardWordLength);
    return *m_wordLength;
}

QString SpeedTips::tip()
{
    // A value being typed tells its own speed; until it is one the bar can take, the bar's.
    const auto value = [](const QLineEdit* box, const QScrollBar* bar) {
        int typed = 0;
        if (box->isVisible() &&
            TypedValue::parse(box->text(), bar->minimum(), bar->maximum(), &typed))
            return typed;
        return bar->value();
    };
    const int symbols = value(ui.Text2, ui.HScroll2);
    const int interval = value(ui.Text4, ui.HScroll1);
    const auto rounded = [](double v) { return static_cast<int>(std::lround(v)); };
    // A line for each number, as each takes its own plural form. One word at a time reads a
    // word every T on the mean, its characters those of the text's words.
    if (session.rule().showsWords()) {
        const double words = Speed::wordsPerMinute(interval);
        return Texts::speedTipCharacters.translated(rounded(words * wordLength())) +
               QLatin1Char('\n') + Texts::speedTipWords.translated(rounded(words));
    }
    return Texts::speedTipCharacters.translated(rounded(Speed::charsPerMinute(symbols, interval))) +
           QLatin1Char('\n') +
           Texts::speedTipWords.translated(
               rounded(Speed::wordsPerMinute(symbols, interval, wordLength())));
}

QString SpeedTips::note()
{
    const int ms = session.interval();
    const auto words = static_cast<int>(std::lround(
        session.rule().showsWords() ? Speed::wordsPerMinute(ms)
                                    : Speed::wordsPerMinute(session.symbols(), ms, wordLength())));
    return Texts::speedNote.translated(words).arg(ms);
}

void SpeedTips::intervalStepped()
{
    // In the face of the time's value label, whose value it tells while the panel is hidden;
    // not its underline, which only says the pointer was over it.
    QFont font = ui.Label6->font();
    font.setUnderline(false);
    field.speedNote->setFont(font);
    field.speedNote->showFor(note(), noteMs);
}
