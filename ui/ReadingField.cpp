/*
 * A centred plain-text field without scroll bars that handles Enter itself and reports it, and
 * each pointer move, as signals to whoever owns the field.
 */
#include "ui/ReadingField.h"

#include <QKeyEvent>
#include <QTextOption>

ReadingField::ReadingField(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setMouseTracking(true);
    // A text edit gets its pointer events through the viewport, so tracking on the outer widget
    // alone would give no moves without a button held.
    viewport()->setMouseTracking(true);
    document()->setDocumentMargin(1);
    applyCentring();
}

void ReadingField::applyCentring()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
}

void ReadingField::setText(const QString& text)
{
    // Setting the same text again would still reset the caret and the undo history.
    if (text == toPlainText())
        return;
    setPlainText(text);
}

void ReadingField::setCaretHidden(bool hidden)
{
    setCursorWidth(hidden ? 0 : 1);
}

void ReadingField::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter never becomes a line break: it ends the name entry or does nothing.
        e->accept();
        Q_EMIT enterPressed();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void ReadingField::mouseMoveEvent(QMouseEvent* e)
{
    QTextEdit::mouseMoveEvent(e);
    Q_EMIT mouseMoved(e->pos());
}
