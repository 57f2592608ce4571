// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QListWidget>

// The folder list: the path from "/" down to the current folder, each folder one step further
// in, then the current folder's subfolders. A click selects a folder; a double click or Enter
// opens it, and the path changes.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    // Item data: the folder a row stands for, and how far in it is drawn.
    static constexpr int FolderRole = Qt::UserRole;
    static constexpr int DepthRole = Qt::UserRole + 1;

    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Makes the folder the current one and lists it again. False, and nothing changes, when
    // it is not a folder that can be read. Raises pathChanged when the path is a new one.
    bool setPath(const QString& folder);
    // The style's folder icons, looked up once (the icon theme is searched for them); the rows
    // shown before are without.
    void loadIcons();
    // Reads the current folder again after a change in it: the row selected and the scroll stay
    // where they were while that folder is there. False, and nothing changes, when it cannot be
    // read any more.
    bool reread();
    // The rows from "/" to the current folder; the subfolders follow them.
    int pathRowCount() const { return m_pathRows; }
    // The texts of the current folder, from the same read as its subfolders: the file list
    // takes them from here.
    const QStringList& texts() const { return m_texts; }

Q_SIGNALS:
    void pathChanged();
    // A click on a folder, or the selection moved with the keys.
    void folderClicked();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void open(const QListWidgetItem* item);
    void addRow(const QString& text, const QString& folder, int depth, const QIcon& icon);

    QString m_path;
    int m_pathRows = 0;
    QStringList m_texts;
    QIcon m_openIcon;
    QIcon m_closedIcon;
    bool m_iconsLoaded = false;
};
