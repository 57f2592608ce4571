// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/SpeedTips.h"

#include "core/Texts.h"
#include "journal/Speed.h"
#include "reading/ParameterControls.h"
#include "reading/ReadingParameters.h"
#include "reading/ReadingSession.h"
#include "sources/TextDecoder.h"
#include "widgets/ClickLabel.h"

#include <QDir>
#include <QFile>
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

SpeedTips::SpeedTips(const ParameterControls& controls, const ReadingSession& sessionRef)
    : ui(controls), session(sessionRef)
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
    QString key;
    QString sample;
    if (session.isClipboard()) {
        key = QStringLiteral("clipboard:") + QString::number(qHash(session.clipboardText()));
        if (key != m_sampled)
            sample = session.clipboardText().left(sampleChars);
    } else if (!session.beginning().isNull()) {
        // A book's text was read whole: its words, not its file's bytes.
        const QString& beginning = session.beginning();
        key = session.path() + QStringLiteral("\ntext:") + QString::number(qHash(beginning));
        if (key != m_sampled)
            sample = beginning.left(sampleChars);
    } else {
        const QString& path = session.path();
        key = path + QLatin1Char('\n') + QString::number(session.sizeInBytes());
        if (key != m_sampled) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                QByteArray bytes = file.read(sampleBytes);
                if (const auto mark = TextDecoder::detectMark(bytes))
                    bytes.remove(0, mark->size);
                TextDecoder decoder(session.textFile().encoding());
                decoder.decode(bytes, TextDecoder::noLimit, sample);
            }
        }
    }
    if (key != m_sampled) {
        m_sampled = key;
        m_sampledLength = Speed::meanWordLength(sample).value_or(Speed::standardWordLength);
    }
    return m_sampledLength;
}

QString SpeedTips::tip()
{
    // A value being typed tells its own speed; until it is one the bar can take, the bar's.
    const auto value = [](const QLineEdit* box, const QScrollBar* bar) {
        int typed = 0;
        if (box->isVisible() &&
            ReadingParameters::parseTypedValue(box->text(), bar->minimum(), bar->maximum(), &typed))
            return typed;
        return bar->value();
    };
    const int symbols = value(ui.Text2, ui.HScroll2);
    const int interval = value(ui.Text4, ui.HScroll1);
    const auto rounded = [](double v) { return static_cast<int>(std::lround(v)); };
    // A line for each number, as each takes its own plural form.
    return Texts::speedTipCharacters.translated(rounded(Speed::charsPerMinute(symbols, interval))) +
           QLatin1Char('\n') +
           Texts::speedTipWords.translated(
               rounded(Speed::wordsPerMinute(symbols, interval, wordLength())));
}
