// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/WordField.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>

namespace {
// The focal point stands a little left of the middle: the eye takes more of a word after the
// letter it rests on than before it.
constexpr double focalAt = 0.4;
constexpr double margin = 4;     // pixels kept free at either side
constexpr double smallest = 4.0; // points: a word is never set smaller
} // namespace

// The field owns this widget as its parent, and the event filter keeps the two the same size. A
// text edit's changes must trigger a repaint too, because paintEvent decides by the field's text
// whether the word shows.
WordField::WordField(QWidget* field) : QWidget(field)
{
    setObjectName(QStringLiteral("wordField"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(field->rect());
    field->installEventFilter(this);
    if (auto* text = qobject_cast<QTextEdit*>(field))
        connect(text, &QTextEdit::textChanged, this, qOverload<>(&QWidget::update));
}

void WordField::setWord(const QString& word, qsizetype focal)
{
    m_word = word;
    // The inner max keeps the upper bound at 0 for an empty word, since std::clamp needs its
    // bounds in order. For a word of 5 units a focal of 9 becomes 4.
    m_focal = std::clamp<qsizetype>(focal, 0, std::max<qsizetype>(0, word.size() - 1));
    update();
}

void WordField::setFocalColour(const QColor& colour)
{
    // Setting the present colour again emits nothing, so a listener that hands the colour back
    // cannot start a loop.
    if (!colour.isValid() || colour == m_focalColour)
        return;
    m_focalColour = colour;
    update();
    Q_EMIT focalColourChanged(colour);
}

QPointF WordField::focalPoint() const
{
    return {std::round(width() * focalAt), height() / 2.0};
}

WordField::Setting WordField::setting() const
{
    Setting s;
    s.font = parentWidget()->font();
    qsizetype letterSize = m_word.isEmpty() ? 0 : 1;
    // A character outside the basic plane takes two UTF-16 units; both go into the letter when the
    // focal index is at the first.
    if (m_focal + 1 < m_word.size() && m_word.at(m_focal).isHighSurrogate() &&
        m_word.at(m_focal + 1).isLowSurrogate())
        letterSize = 2;
    s.before = m_word.left(m_focal);
    s.letter = m_word.mid(m_focal, letterSize);
    s.after = m_word.mid(m_focal + letterSize);
    const double point = focalPoint().x();
    // Gives the tighter ratio of free to needed pixels on the two sides; below 1 the word is too
    // wide. With width 300 the point is 120: 145 pixels up to the letter's centre give 116 / 145 =
    // 0.8, so a 20-point font becomes 16. The max calls prevent division by zero.
    auto fits = [&](const QFont& font, double* left) {
        const QFontMetricsF m(font);
        const double before = m.horizontalAdvance(s.before);
        const double half = m.horizontalAdvance(s.letter) / 2;
        const double after = m.horizontalAdvance(s.after);
        *left = point - before - half;
        const double room = std::min((point - margin) / std::max(1.0, before + half),
                                     (width() - point - margin) / std::max(1.0, after + half));
        return room;
    };
    const double room = fits(s.font, &s.left);
    if (room < 1 && s.font.pointSizeF() > 0) {
        s.font.setPointSizeF(std::max(smallest, s.font.pointSizeF() * room));
        // The smaller font has other advances, so the left edge is measured again; the ratio is no
        // longer needed.
        fits(s.font, &s.left);
    } else if (room < 1 && s.font.pixelSize() > 0) {
        s.font.setPixelSize(std::max(4, static_cast<int>(s.font.pixelSize() * room)));
        fits(s.font, &s.left);
    }
    return s;
}

double WordField::scale() const
{
    const QFont own = parentWidget()->font();
    const QFont set = setting().font;
    // A font sized in pixels reports a point size of -1, so the ratio is then taken from pixel
    // sizes.
    return own.pointSizeF() > 0 ? set.pointSizeF() / own.pointSizeF()
                                : double(set.pixelSize()) / std::max(1, own.pixelSize());
}

void WordField::paintEvent(QPaintEvent* /*e*/)
{
    const auto* text = qobject_cast<const QTextEdit*>(parentWidget());
    if (m_word.isEmpty() || (text && !text->toPlainText().isEmpty()))
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = parentWidget()->palette().color(QPalette::Text);
    const Setting s = setting();
    const QFontMetricsF m(s.font);
    // Centres ascent and descent together: height 40, ascent 15 and descent 5 put the baseline at
    // 25, with the text from 10 to 30.
    const double baseline = (height() + m.ascent() - m.descent()) / 2;
    const double x = focalPoint().x();
    // The ticks: a short stroke at the top and the bottom edge, clear of the letters.
    const double tick = std::max(3.0, (height() - m.height()) / 2 - 1);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(x, 1), QPointF(x, std::min(tick, height() / 4.0)));
    p.drawLine(QPointF(x, height() - 1), QPointF(x, height() - std::min(tick, height() / 4.0)));
    p.setFont(s.font);
    // The parts are laid end to end with the metrics that setting() measured with; other metrics
    // would shift the letter off the ticks.
    double at = s.left;
    p.drawText(QPointF(at, baseline), s.before);
    at += m.horizontalAdvance(s.before);
    p.setPen(m_focalColour);
    p.drawText(QPointF(at, baseline), s.letter);
    at += m.horizontalAdvance(s.letter);
    p.setPen(ink);
    p.drawText(QPointF(at, baseline), s.after);
}

bool WordField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed: returning true here would keep the event from the field itself.
    return QWidget::eventFilter(watched, event);
}
