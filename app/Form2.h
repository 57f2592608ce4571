#pragma once

#include "app/SecondaryWindow.h"

class Form1;
class QPlainTextEdit;

// The help window: the Russian text in Text1, the English one in Text2, both hidden until the
// help command shows the one of the interface language. It is unloaded when closed and comes
// back from its design state the next time.
class Form2 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Form2(Form1& owner);
    ~Form2() override;

    // Lays the window out and takes the main window's pointer and icon.
    void FormLoad();

    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};
