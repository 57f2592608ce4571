// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/SpeedTips.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "journal/Speed.h"
#include "reading/ParameterControls.h"
#include "sources/FileChooser.h"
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

SpeedTips::SpeedTips(const ParameterControls& controls, const AppState& state, Peers peers)
    : ui(controls), st(state), chooser(peers.chooser)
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
    if (!st.textReady)
        return Speed::standardWordLength;
    QString key;
    QString sample;
    if (st.clipboardMode) {
        key = QStringLiteral("clipboard:") + QString::number(qHash(st.clipboardText));
        if (key != m_sampled)
            sample = st.clipboardText.left(sampleChars);
    } else {
        const QString path = QDir(chooser.folder()).filePath(chooser.selectedFileName());
        key = path + QLatin1Char('\n') + QString::number(st.fileSizeBytes);
        if (key != m_sampled) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                QByteArray bytes = file.read(sampleBytes);
                if (const auto mark = TextDecoder::detectMark(bytes))
                    bytes.remove(0, mark->size);
                TextDecoder decoder(st.file1.encoding());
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
    const int symbols = ui.HScroll2->value();
    const int interval = ui.HScroll1->value();
    const auto rounded = [](double v) { return static_cast<int>(std::lround(v)); };
    // A line for each number, as each takes its own plural form.
    return Texts::speedTipCharacters.translated(rounded(Speed::charsPerMinute(symbols, interval))) +
           QLatin1Char('\n') +
           Texts::speedTipWords.translated(
               rounded(Speed::wordsPerMinute(symbols, interval, wordLength())));
}
