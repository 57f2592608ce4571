#pragma once

#include <QTextEdit>

// The text field in the middle of the window: first the name entry, then the field that
// shows the text chunk by chunk.
class ReadingField : public QTextEdit {
    Q_OBJECT
public:
    explicit ReadingField(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    // From the login on the field never shows a caret, though it can hold the focus.
    void setCaretHidden(bool hidden);
    bool caretHidden() const { return cursorWidth() == 0; }

Q_SIGNALS:
    void enterPressed();
    void mouseMoved(QPoint pos);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void applyCentring();
};
