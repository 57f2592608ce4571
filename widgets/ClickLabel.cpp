// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ClickLabel.h"

#include "widgets/ControlColours.h"
#include "widgets/EnterKey.h"
#include "widgets/FocusFrame.h"
#include "widgets/TwipGeometry.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A screen reader hears a caption that takes a click as the button it is, and can press it.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const ClickLabel*>(widget());
        const QString name = widget()->accessibleName();
        if (t == QAccessible::Name)
            return name.isEmpty() ? label->caption() : name;
        // A value label named by what it sets tells the value itself.
        if (t == QAccessible::Value && !name.isEmpty() && name != label->caption())
            return label->caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled())
                Q_EMIT static_cast<ClickLabel*>(widget())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* clickLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickLabel"))
        if (auto* label = qobject_cast<ClickLabel*>(object))
            return new ClickLabelAccessible(label);
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(clickLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    fadeDisabledText();
}

void ClickLabel::fadeDisabledText()
{
    // Captions take colours in every state; a disabled one still has to look disabled.
    QPalette p = palette();
    QColor faded = p.color(QPalette::Active, QPalette::WindowText);
    faded.setAlphaF(0.4f);
    if (p.color(QPalette::Disabled, QPalette::WindowText) == faded)
        return;
    p.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    setPalette(p);
}

void ClickLabel::setCaption(const QString& text)
{
    setText(text);
    fitToContent();
}

void ClickLabel::fitToContent()
{
    const QSize s = sizeHint();
    if (!(alignment() & Qt::AlignRight)) {
        TwipGeometry::setSizeFromPixels(this, s.width(), s.height());
        return;
    }
    // A right-aligned caption grows to the left: its right edge is where the layout put it.
    const QRectF before = TwipGeometry::rect(this);
    const double width = TwipGeometry::fromPixelsX(s.width());
    TwipGeometry::setRect(this, before.right() - width, before.top(), width,
                          TwipGeometry::fromPixelsY(s.height()));
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, *this))
        Q_EMIT clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    // Taken here: a move over a caption is not also a move over the panel or window below.
    e->accept();
    Q_EMIT mouseMoved(e->pos());
}

void ClickLabel::keyPressEvent(QKeyEvent* e)
{
    if (isPlainEnter(e)) {
        e->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusFrame::paint(painter, rect(), palette().color(QPalette::WindowText));
}

void ClickLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToContent();
    if (e->type() == QEvent::PaletteChange) {
        // A value in the desktop's text colour stays legible on its panel's ground.
        ControlColours::followGround(this);
        fadeDisabledText();
    }
}
