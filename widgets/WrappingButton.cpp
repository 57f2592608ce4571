// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/WrappingButton.h"

#include <QEvent>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

// The label lies over the button, so it lets the mouse through; otherwise presses on the text
// would not land on the button directly.
WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent), m_label(new QLabel(this))
{
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// QPushButton's setter is not virtual: a call through a base pointer would change text() but leave
// the label as it was. updateGeometry has a layout ask for the new size hints.
void WrappingButton::setText(const QString& text)
{
    QPushButton::setText(text);
    m_label->setText(text);
    updateGeometry();
}

// The size calculations and resizeEvent must share these margins, or the label would get a
// different room from the one reckoned with.
QMargins WrappingButton::textMargins() const
{
    // The frame the style draws around a one-line text, on each side.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    const int shift = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return {frame + 2, shift + 4, frame + 2, shift + 4};
}

QSize WrappingButton::sizeHint() const
{
    const QMargins m = textMargins();
    const QSize text = m_label->sizeHint();
    return {text.width() + m.left() + m.right(), text.height() + m.top() + m.bottom()};
}

QSize WrappingButton::minimumSizeHint() const
{
    const QMargins m = textMargins();
    const QSize text = m_label->minimumSizeHint();
    return {text.width() + m.left() + m.right(), text.height() + m.top() + m.bottom()};
}

int WrappingButton::heightForWidth(int width) const
{
    const QMargins m = textMargins();
    // The label wraps within what the side margins leave. With margins of 8 at the sides and 6
    // above and below, a width of 200 asks the label about 184; an answer of 48 gives 60.
    return m_label->heightForWidth(width - m.left() - m.right()) + m.top() + m.bottom();
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    // The bevel and the focus frame alone: the label draws the lines.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is emptied, so text() keeps its value.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
}

void WrappingButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    // No layout manages the label, so it is placed by hand at each resize.
    m_label->setGeometry(rect().marginsRemoved(textMargins()));
}

void WrappingButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    // The label takes the button's text colour, which a style may set apart from a window's.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) {
        QPalette p = m_label->palette();
        // Each group is copied separately, so a disabled button's label takes the disabled colour.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::WindowText, palette().color(group, QPalette::ButtonText));
        m_label->setPalette(p);
    }
}
