// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ReadingField.h"

#include "widgets/EnterKey.h"
#include "widgets/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QTextOption>

ReadingField::ReadingField(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-pixel frame and no margin: a line of the 12-point face fits the field's 330 twips.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    document()->setDocumentMargin(0);
    applyCentring();
}

void ReadingField::applyCentring()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
}

QString ReadingField::rawText() const
{
    return document()->toRawText();
}

void ReadingField::setText(const QString& text)
{
    if (text == toPlainText())
        return;
    // Through the document: the widget's own setter also moves the cursor into view, which
    // scrolls the field a pixel at every chunk.
    document()->setPlainText(text);
    verticalScrollBar()->setValue(0);
}

void ReadingField::setCaretHidden(bool hidden)
{
    setCursorWidth(hidden ? 0 : 1);
}

void ReadingField::markFocus(bool marked)
{
    if (marked == m_focusMarked)
        return;
    m_focusMarked = marked;
    viewport()->update();
}

void ReadingField::focusInEvent(QFocusEvent* e)
{
    QTextEdit::focusInEvent(e);
    markFocus(e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason);
}

void ReadingField::focusOutEvent(QFocusEvent* e)
{
    QTextEdit::focusOutEvent(e);
    markFocus(false);
}

void ReadingField::paintEvent(QPaintEvent* e)
{
    QTextEdit::paintEvent(e);
    if (!m_focusMarked)
        return;
    // Inside the field's own frame, in its text's colour.
    QPainter painter(viewport());
    FocusFrame::paint(painter, viewport()->rect(), palette().color(QPalette::Text));
}

bool ReadingField::event(QEvent* e)
{
    // A key the window takes as its shortcut (Space starts the run) never comes as a press.
    if (e->type() == QEvent::ShortcutOverride)
        markFocus(false);
    return QTextEdit::event(e);
}

void ReadingField::keyPressEvent(QKeyEvent* e)
{
    markFocus(false);
    if (isEnter(e)) {
        // Enter never becomes a line break: it ends the name entry or does nothing.
        e->accept();
        Q_EMIT enterPressed();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

// Mouse events reach the field through its viewport; positions are given in the field's own
// pixels, frame included, as its places are.
void ReadingField::mousePressEvent(QMouseEvent* e)
{
    markFocus(false);
    if (!m_dragEnabled || e->button() != Qt::LeftButton) {
        QTextEdit::mousePressEvent(e);
        return;
    }
    m_pressed = true;
    m_grip = viewport()->mapTo(this, e->position().toPoint());
    Q_EMIT mouseMoved(m_grip); // the grip point is where the field was taken
    e->accept();
}

void ReadingField::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint global = e->globalPosition().toPoint();
    if (m_pressed) {
        if (!m_dragging) {
            m_dragging = true;
            if (!m_outline) {
                m_outline = new QRubberBand(QRubberBand::Rectangle, parentWidget());
                m_outline->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            m_outline->resize(size());
            m_outline->show();
            m_outline->raise();
        }
        moveOutline(global);
        Q_EMIT dragMoved(global);
        e->accept();
        return;
    }
    QTextEdit::mouseMoveEvent(e);
    Q_EMIT mouseMoved(viewport()->mapTo(this, e->position().toPoint()));
}

void ReadingField::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_pressed) {
        QTextEdit::mouseReleaseEvent(e);
        return;
    }
    m_pressed = false;
    e->accept();
    if (!m_dragging)
        return;
    m_dragging = false;
    m_outline->hide();
    Q_EMIT dropped(e->globalPosition().toPoint());
}

void ReadingField::moveOutline(QPoint global)
{
    if (m_outline && parentWidget())
        m_outline->move(parentWidget()->mapFromGlobal(global) - m_grip);
}
