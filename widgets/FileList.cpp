// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FileList.h"

#include "sources/FolderEntries.h"
#include "widgets/EnterKey.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height: the view need not measure each of a folder's many files.
    setUniformItemSizes(true);
}

void FileList::setPath(const QString& folder)
{
    setTexts(folder, FolderEntries::read(folder).texts);
}

void FileList::setTexts(const QString& folder, const QStringList& names)
{
    m_path = folder;
    clear();
    addItems(names);
}

void FileList::updateTexts(const QStringList& names)
{
    const QString chosen = fileName();
    const int scrolled = verticalScrollBar()->value();
    {
        const QSignalBlocker quiet(this);
        clear();
        addItems(names);
        if (const qsizetype row = chosen.isEmpty() ? -1 : names.indexOf(chosen); row >= 0)
            setCurrentRow(int(row));
    }
    // The scroll range follows the new rows before the place is set back; the paint would lay
    // them out anyway.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
}

QString FileList::fileName() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent* e)
{
    // Enter chooses the file under the keyboard's mark, as a click on it does: the first one
    // is marked, not chosen, when the keyboard comes to the list.
    if (isEnter(e) && currentItem()) {
        currentItem()->setSelected(true);
        e->accept();
        Q_EMIT fileChosen();
        return;
    }
    // Moving the highlight by keyboard chooses the file, as a click on it does.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && !fileName().isEmpty())
        Q_EMIT fileChosen();
}
