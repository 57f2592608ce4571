// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FolderList.h"

#include "sources/FolderEntries.h"
#include "widgets/EnterKey.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {
// Draws each row as far in as its depth, which the list view itself cannot.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int depth = index.data(FolderList::DepthRole).toInt();
        // One step is the height of the row's font, so the indent grows with the text: at a height
        // of 16 pixels, depth 2 starts 32 pixels in. The base call comes first, as it may set the
        // font metrics from the row's own font.
        option->rect.setLeft(option->rect.left() + depth * option->fontMetrics.height());
    }
};
} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &FolderList::folderClicked);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { open(item); });
}

void FolderList::addRow(const QString& text, const QString& folder, int depth, const QIcon& icon)
{
    // Given the list as its parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(icon, text, this);
    item->setData(FolderRole, folder);
    item->setData(DepthRole, depth);
}

void FolderList::loadIcons()
{
    if (m_iconsLoaded)
        return;
    // Until this runs, both icons are null and `setPath` makes rows without a picture. The loop
    // catches up on the rows already there; `setPath` gives later ones theirs.
    m_iconsLoaded = true;
    m_openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    m_closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < count(); ++i)
        item(i)->setIcon(i < m_pathRows ? m_openIcon : m_closedIcon);
}

bool FolderList::setPath(const QString& folder)
{

    // Made absolute and clean first, so that different spellings of one folder compare equal to
    // `m_path` below and do not raise `pathChanged`.
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(target);
    // Listing a folder takes the read permission, and reaching what is in it the execute
    // permission. All checks come before `clear`, so a refusal leaves the rows as they were.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;

    FolderEntries entries = FolderEntries::read(target);
    // A reference into `entries`. It stays good to the end, as only the other member, `texts`, is
    // moved out.
    const QStringList& subfolders = entries.subfolders;

    clear();
    const QIcon openIcon = m_openIcon;
    const QIcon closedIcon = m_closedIcon;
    addRow(QStringLiteral("/"), QStringLiteral("/"), 0, openIcon);
    QString walked;
    int depth = 0;
    // For /usr/share the rows are "/", "usr" and "share" at depths 0, 1 and 2, holding "/", "/usr"
    // and "/usr/share". Then `m_pathRows` is 3, the subfolders are drawn at depth 3 and row 2 is
    // marked. For "/" itself there are no parts and one row.
    for (const QString& part : target.split('/', Qt::SkipEmptyParts)) {
        walked += '/' + part;
        addRow(part, walked, ++depth, openIcon);
    }
    m_pathRows = count();
    // Added in one go: one by one, each row costs the view a pass over the rows before it.
    addItems(subfolders);
    const QDir here(target);
    for (int i = 0; i < subfolders.size(); ++i) {
        // Counts on the rows standing in the order they were added: sorting the list would give
        // rows the wrong folders.
        QListWidgetItem* row = item(m_pathRows + i);
        row->setIcon(closedIcon);
        row->setData(FolderRole, here.filePath(subfolders.at(i)));
        row->setData(DepthRole, depth + 1);
    }
    // The current folder is the one marked, as in any classic folder list.
    setCurrentRow(m_pathRows - 1);

    // Compared before `m_path` is overwritten. The signal comes last, so that whoever answers it
    // finds the new path, rows and texts in place.
    const bool changed = target != m_path;
    m_path = target;
    m_texts = std::move(entries.texts);
    if (changed)
        Q_EMIT pathChanged();
    return true;
}

bool FolderList::reread()
{
    const QListWidgetItem* selected = currentItem();
    // Copied out as a string, since `setPath` deletes the items.
    const QString chosen =
        selected && selected->isSelected() ? selected->data(FolderRole).toString() : QString();
    const int scrolled = verticalScrollBar()->value();
    if (!setPath(m_path))
        return false;
    if (!chosen.isEmpty()) {
        // Finds rows by their text, then compares the full folder, as a subfolder may bear the
        // name of a folder in the path. The root has an empty file name, so its row is looked up
        // by "/" itself. When the folder is gone, the mark stays on the current folder, where
        // `setPath` put it.
        const QString name = QFileInfo(chosen).fileName();
        for (QListWidgetItem* row : findItems(name.isEmpty() ? chosen : name, Qt::MatchExactly))
            if (row->data(FolderRole).toString() == chosen) {
                setCurrentItem(row);
                break;
            }
    }
    // Lays the new rows out now, so that the scroll range fits them before the old place is set.
    // This comes after the selection, which may itself scroll the list.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    return true;
}

void FolderList::open(const QListWidgetItem* item)
{
    // A folder gone or closed to us since it was listed just stays unopened.
    if (item)
        setPath(item->data(FolderRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* e)
{
    if (isEnter(e)) {
        open(currentItem());
        e->accept();
        return;
    }
    // The list handles the key first. Only a row that really changed counts, so Up on the first
    // row raises nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before)
        Q_EMIT folderClicked();
}
