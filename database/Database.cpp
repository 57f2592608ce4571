// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/Database.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Platform.h"

#include <QDir>

// Opens the database lazily and turns a fault into one message box at most. Both connection() and
// transaction() go through isUsable(), which makes the single open attempt. A transaction that
// fails later closes the file for good, since tried stays true and no call opens it again.
Database::Database(AppState& state, Platform& platformRef) : st(state), platform(platformRef) {}

QString Database::path() const
{
    return st.dataDir() + fileName;
}

bool Database::isUsable()
{
    if (!tried) {
        tried = true;
        const DatabaseFile::Fault fault = file.open(path());
        if (fault != DatabaseFile::Fault::None)
            report(fault);
    }
    return file.isOpen();
}

QSqlDatabase Database::connection()
{
    return isUsable() ? file.connection() : QSqlDatabase();
}

bool Database::transaction(const std::function<bool(QSqlDatabase&)>& work)
{
    if (!isUsable())
        return false;
    if (file.transaction(work))
        return true;
    // Work that returns false ends up here even without an SQL error, so a caller that merely
    // found nothing must return true to keep the database in use.
    const DatabaseFile::Fault fault = file.lastFault();
    file.close();
    report(fault);
    return false;
}

void Database::report(DatabaseFile::Fault fault)
{
    if (reported)
        return;
    // Set before the box is shown, so a fault raised meanwhile brings up no second one.
    reported = true;
    const Text* what = &Texts::databaseUnusable;
    switch (fault) {
    case DatabaseFile::Fault::Damaged: what = &Texts::databaseDamaged; break;
    case DatabaseFile::Fault::Locked: what = &Texts::databaseLocked; break;
    case DatabaseFile::Fault::Newer: what = &Texts::databaseNewer; break;
    default: break;
    }
    QString text = what->translated() + QDir::toNativeSeparators(path());
    if (!file.faultDetail().isEmpty())
        text += "\n" + file.faultDetail();
    platform.messageBox(text, Platform::OkCritical, Texts::error.translated());
}
