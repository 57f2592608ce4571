// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"
#include "widgets/SecondaryWindow.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The contents of the open text as a tree: how much of each entry is read and the minutes left
// in it at the speed set, the entry being read marked and chosen. Enter, a double click or the
// command reads on from the entry chosen and closes the window.
class ContentsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // Where the reading stands: a text of `length` characters read up to `place`, at
    // `charsPerMinute`.
    struct Reading {
        qint64 length = 0;
        qint64 place = 0;
        double charsPerMinute = 0;
    };
    ContentsWindow(QWidget& ownerRef, Platform& platformRef, BookText::Contents contents,
                   Reading reading);

    // Fills the tree, sizes and centres the window.
    void FormLoad();
    // The entry chosen: read from it, and the window closes.
    void ReadFromClick();
    // The entry being read, as the tree item marked (null before the first entry).
    QTreeWidgetItem* currentEntry() const { return m_current; }
    // The entry of the contents an item shows.
    int entryOf(const QTreeWidgetItem* item) const;

    QLabel* Label1 = nullptr;        // the time left in the whole text
    QTreeWidget* Tree1 = nullptr;    // the entries
    QPushButton* Command1 = nullptr; // read from the entry chosen
    QPushButton* Command2 = nullptr; // close

Q_SIGNALS:
    // The reading is to go on from this character of the text.
    void chosen(qint64 chars);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void retranslate();
    QString minutes(qint64 chars) const;

    const BookText::Contents m_contents;
    const Reading m_reading;
    QTreeWidgetItem* m_current = nullptr;
    bool m_chosen = false;
};
