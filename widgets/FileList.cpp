// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FileList.h"

#include "books/BookText.h"
#include "sources/NaturalOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height: the view need not measure each of a folder's many files.
    setUniformItemSizes(true);
}

void FileList::setPath(const QString& folder)
{
    m_path = folder;
    // Without the hidden flag no dot file is listed; name filters ignore case.
    // Unsorted: the natural order below is the only one wanted.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        BookText::namePatterns(), QDir::Files | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& e : entries) {
        // A link whose file is gone is still a name in the folder; opening it simply fails.
        // Pipes and devices are no texts.
        if (e.isFile() || (e.isSymLink() && !e.exists()))
            names << e.fileName();
    }
    NaturalOrder::sort(names);
    clear();
    addItems(names);
}

QString FileList::fileName() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent* e)
{
    // Moving the highlight by keyboard chooses the file, as a click on it does.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && !fileName().isEmpty())
        Q_EMIT fileChosen();
}
