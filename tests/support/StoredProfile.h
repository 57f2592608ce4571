// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "profile/ProfileRecords.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDirIterator>
#include <QMap>
#include <QTest>

namespace R = ProfileRecords;

// A profile as a returning user's file holds it, record by record.
struct Stored {
    // Builds the bytes of a returning user's profile and provides the steps to use it: lay the
    // bytes down with the fixture's putProfile(), then log in with logInAs(). The map is keyed by
    // record number, and the constructor fills it with a full set of settings. A test changes
    // single records through with() and takes the result from bytes(), where a number without an
    // entry becomes a record of zeros. filesUnder() lists what a folder holds.
    QMap<int, QByteArray> records;

    // The results of tagged() and counted() are dereferenced unchecked, so a value put here must
    // be one they can encode. The encoding is part of the data: most colours are tagged numbers,
    // but hintColour and file1Text are counted strings of digits.
    Stored()
    {
        using namespace ProfileRecord;
        set(R::text1Back, *tagged(qint32(0x00E0E0E0)));
        set(R::text1Text, *tagged(qint32(0x00000080)));
        set(R::formBack, *tagged(qint32(0x00F0FFF0)));
        set(R::drive1Back, *tagged(qint32(0x00FFC0C0)));
        set(R::dir1Back, *tagged(qint32(0x00C0FFC0)));
        set(R::file1Back, *tagged(qint32(0x00C0C0FF)));
        set(R::fixedInterval, *tagged(qint16(250)));
        set(R::randomInterval, *tagged(qint16(400)));
        set(R::text1Size, *tagged(14.0f));
        set(R::fixedSymbols, bareInt16(60));
        set(R::hintColour, *counted("255"));
        set(R::randomSymbols, *tagged(qint16(40)));
        set(R::hintFont, *tagged(QStringLiteral("DejaVu Sans")));
        set(R::text1Font, *tagged(QStringLiteral("DejaVu Serif")));
        set(R::drive1Font, *tagged(QStringLiteral("DejaVu Sans Mono")));
        set(R::dir1Font, *tagged(QStringLiteral("Liberation Sans")));
        set(R::file1Font, *counted(QStringLiteral("Noto Sans")));
        set(R::drive1Text, *tagged(qint32(0x000000FF)));
        set(R::dir1Text, *tagged(qint32(0x0000FF00)));
        set(R::file1Text, *counted(QStringLiteral("-2147483640")));
        set(R::indicationColour, *tagged(qint32(0x00008000)));
        set(R::indicationFont, *tagged(QStringLiteral("DejaVu Sans Condensed")));
        set(R::lastFileName, *tagged(QStringLiteral("book.txt")));
        set(R::savedPercent, *tagged(12.5));
        // On for the odd numbers.
        for (const R::Record& r : R::updateChecks)
            set(r, *tagged(qint16(r.number % 2)));
    }

    // Replaces one record and returns the same object, so calls can be chained; the last call for
    // a record wins.
    Stored& with(const R::Record& r, const QByteArray& bytes)
    {
        set(r, bytes);
        // Short bytes are filled up with zeros to a full record. Without that, every later record
        // would move forward in the file.
        if (bytes.size() < ProfileRecord::size)
            records[r.number].append(ProfileRecord::size - bytes.size(), '\0');
        return *this;
    }

    // The file up to the given record; all of it by default.
    QByteArray bytes(const R::Record& last = R::all.back()) const
    {
        QByteArray out;
        // Records count from 1, and gaps are filled, so record n starts at (n - 1) times the
        // record size as long as each entry is one record long. Stopping at record 3 gives a file
        // of three records, as if it had been cut there.
        for (int n = 1; n <= last.number; ++n)
            out += records.value(n, QByteArray(ProfileRecord::size, '\0'));
        return out;
    }

private:
    void set(const R::Record& r, const QByteArray& bytes) { records[r.number] = bytes; }
};

// Takes the same path as the fixture's logIn() in English, except that the name is set in one go
// and not typed.
inline void logInAs(MainWindowFixture& fx, const QString& name)
{
    fx.click(fx.form->Label13);
    // Set as a paste would, so that any character reaches the name.
    fx.form->Text1->setText(name);
    QTest::keyClick(fx.form->Text1, Qt::Key_Return);
}

inline QStringList filesUnder(const QString& dir)
{
    QStringList out;
    // Hidden and system entries are included, so a stray file of those kinds shows up too. A
    // folder that does not exist gives an empty list.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // The iterator promises no order; sorting lets two listings be compared directly.
    out.sort();
    return out;
}
