// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#include <QComboBox>

#include <functional>

// The drive list: the mounted file systems a person can read. It reads them again whenever a
// person turns to it, so a stick plugged in meanwhile shows up. Its height is its font's, as
// the layout gives it none.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    using Source = std::function<QList<Platform::Drive>()>;

    explicit DriveList(QWidget* parent = nullptr);

    void setSource(Source source);
    // Reads the drives again. The drive shown stays when it is still mounted, else the one
    // that holds it is shown. Raises no change.
    void refresh();
    // Shows the drive that holds the folder, without raising a change.
    void showDriveOf(const QString& folder);
    // The root of the drive shown; empty when the list is empty.
    QString root() const;
    // Whether the root is among the drives mounted now.
    bool isMounted(const QString& root) const;

    static QString caption(const Platform::Drive& drive);

Q_SIGNALS:
    // A person moved the focus here (a click, Tab); focus coming back by itself does not count.
    void gotFocus();

protected:
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void showPopup() override;

private:
    void fill(const QList<Platform::Drive>& drives, const QString& keep);

    Source m_source;
};
