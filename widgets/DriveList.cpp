// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/DriveList.h"

#include "widgets/TwipGeometry.h"

#include <QFocusEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// The drive whose root is the longest one leading to the path; -1 when none does.
int holding(const QList<Platform::Drive>& drives, const QString& path)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString& root = drives[i].root;
        // The slash added to the root makes only whole folder names match: /media/a leads to
        // /media/a/x but not to /media/ab. The root "/" leads to every path, so it wins only when
        // no longer root does.
        const bool leads = root == QLatin1String("/") || path == root ||
                           path.startsWith(root.endsWith('/') ? root : root + '/');
        if (leads && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}
} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {}

void DriveList::setSource(Source source)
{
    m_source = std::move(source);
}

QString DriveList::caption(const Platform::Drive& drive)
{
    // Without this a drive named after its root would read "/ (/)".
    if (drive.name.isEmpty() || drive.name == drive.root)
        return drive.root;
    return drive.name + QStringLiteral(" (") + drive.root + ')';
}

void DriveList::fill(const QList<Platform::Drive>& drives, const QString& keep)
{
    // Clearing and adding rows both move the current index, which must not pass for a person's
    // choice.
    const QSignalBlocker quiet(this);
    clear();
    for (const Platform::Drive& d : drives)
        addItem(caption(d), d.root);
    // With no root leading to `keep` the first drive is shown; -1, no selection, is left for an
    // empty list.
    setCurrentIndex(std::max(holding(drives, keep), drives.isEmpty() ? -1 : 0));
}

void DriveList::refresh()
{
    // root() is evaluated before fill() runs, so it still gives the drive shown before the rows
    // are cleared.
    if (m_source)
        fill(m_source(), root());
}

void DriveList::showDriveOf(const QString& folder)
{
    // Works on the rows already listed without asking the source, so a drive mounted since the
    // last refresh is not found here.
    QList<Platform::Drive> drives;
    for (int i = 0; i < count(); ++i)
        drives.append({itemData(i).toString(), QString()});
    const QSignalBlocker quiet(this);
    setCurrentIndex(std::max(holding(drives, folder), count() > 0 ? 0 : -1));
}

QString DriveList::root() const
{
    return currentData().toString();
}

bool DriveList::isMounted(const QString& root) const
{
    if (!m_source || root.isEmpty())
        return false;
    // Asks the source afresh, so the answer can differ from the rows on show.
    const QList<Platform::Drive> drives = m_source();
    return std::any_of(drives.begin(), drives.end(),
                       [&](const Platform::Drive& d) { return d.root == root; });
}

void DriveList::changeEvent(QEvent* e)
{
    // The base class goes first, so that the size hint below is measured with the new font.
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        TwipGeometry::setHeight(this, TwipGeometry::fromPixelsY(sizeHint().height()));
}

void DriveList::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    switch (e->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        refresh();
        Q_EMIT gotFocus();
        break;
    default:
        // Focus handed on by a control that was hidden, or returning with the window or
        // from the open list, is no use of the list.
        break;
    }
}

void DriveList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}
