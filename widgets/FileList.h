// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// The file list: the texts and books ("*.txt", "*.fb2", "*.fb2.zip", "*.epub") of one folder,
// whatever the case of the extension, hidden files left out, in the order a person expects.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Lists the folder's texts; a folder that cannot be read lists none.
    void setPath(const QString& folder);
    // Lists texts of the folder already read, in their order.
    void setTexts(const QString& folder, const QStringList& names);
    // The same folder's texts read again after a change in it: the highlighted file stays
    // highlighted while it is there, and the list stays scrolled where it was.
    void updateTexts(const QStringList& names);
    // The name of the selected file, without folder; empty when none is selected.
    QString fileName() const;

Q_SIGNALS:
    // The highlight moved to another file by keyboard, or Enter chose the one it is on.
    void fileChosen();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString m_path;
};
