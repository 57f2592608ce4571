// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/SecondaryWindow.h"

class Layout;
class Platform;
class QPlainTextEdit;

// The help window: the Russian text in Text1, the English one in Text2, both hidden until the
// help command shows the one of the interface language. It is unloaded when closed and comes
// back from its design state the next time.
class Form2 : public SecondaryWindow {
    Q_OBJECT
public:
    struct Peers {
        Layout& layout; // lays the window out
    };
    Form2(QWidget& ownerRef, Platform& platformRef, Peers peerRefs);
    ~Form2() override;

    // Lays the window out and takes the main window's pointer and icon.
    void FormLoad();

    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const Peers peers;
};
