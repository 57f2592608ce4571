// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The text field in the middle of the window: first the name entry, then the field that
// shows the text chunk by chunk.
class ReadingField : public QTextEdit {
    Q_OBJECT
public:
    explicit ReadingField(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // What was typed, character for character: no-break spaces stay, paragraph breaks are
    // U+2029.
    QString rawText() const;
    void setText(const QString& text);

    // From the login on the field never shows a caret, though it can hold the focus.
    void setCaretHidden(bool hidden);
    bool caretHidden() const { return cursorWidth() == 0; }

    // The automatic drag: pressing the field and moving drags its outline; releasing drops it.
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }
    bool focusMarked() const { return m_focusMarked; }
    bool dragging() const { return m_dragging; }

Q_SIGNALS:
    void enterPressed();
    // Pointer moves over the field, in its own pixels, while no drag runs.
    void mouseMoved(QPoint pos);
    // The pointer, in global pixels, while the field is dragged and where it is dropped.
    void dragMoved(QPoint global);
    void dropped(QPoint global);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyCentring();
    void moveOutline(QPoint global);

    void markFocus(bool marked);

    // Come by Tab and not used since: the keyboard's user sees where it went; a key or a
    // click takes the mark away, so a run shows the field as it always looks.
    bool m_focusMarked = false;
    bool m_dragEnabled = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_grip; // in the field's pixels
    QWidget* m_outline = nullptr;
};
