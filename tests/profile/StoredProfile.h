/*
 * Builds a full profile in memory, logs a user in through the window's own controls and lists the
 * files in a folder. A test takes a Stored, swaps single records with with(), and hands the result
 * of bytes() to the fixture as the user's file before logInAs runs, since the login is what reads
 * it. Calling filesUnder before and after an action then shows whether a file was added, removed
 * or renamed.
 */
#pragma once

#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"

#include <QDirIterator>
#include <QMap>
#include <QTest>

// A profile as a returning user's file holds it, record by record.
struct Stored {
    QMap<int, QByteArray> records;

    Stored()
    {
        const qint32 colours[] = {0x00E0E0E0, 0x00000080, 0x00F0FFF0,
                                  0x00FFC0C0, 0x00C0FFC0, 0x00C0C0FF};
        for (int n = 1; n <= 6; ++n)
            records[n] = *ProfileRecord::tagged(colours[n - 1]);
        records[7] = *ProfileRecord::tagged(qint16(250));
        records[8] = *ProfileRecord::tagged(qint16(400));
        records[9] = *ProfileRecord::tagged(14.0f);
        records[10] = ProfileRecord::bareInt16(60);
        records[11] = *ProfileRecord::counted("255");
        records[12] = *ProfileRecord::tagged(qint16(40));
        records[13] = *ProfileRecord::tagged(QStringLiteral("DejaVu Sans"));
        records[14] = *ProfileRecord::tagged(QStringLiteral("DejaVu Serif"));
        records[15] = *ProfileRecord::tagged(QStringLiteral("DejaVu Sans Mono"));
        records[16] = *ProfileRecord::tagged(QStringLiteral("Liberation Sans"));
        records[17] = *ProfileRecord::counted(QStringLiteral("Noto Sans"));
        records[18] = *ProfileRecord::tagged(qint32(0x000000FF));
        records[19] = *ProfileRecord::tagged(qint32(0x0000FF00));
        records[20] = *ProfileRecord::counted(QStringLiteral("-2147483640"));
        records[21] = *ProfileRecord::tagged(qint32(0x00008000));
        records[22] = *ProfileRecord::tagged(QStringLiteral("DejaVu Sans Condensed"));
        records[23] = *ProfileRecord::tagged(QStringLiteral("book.txt"));
        records[24] = *ProfileRecord::tagged(12.5);
        // Odd records are on: 25 holds 1, 26 holds 0, and so on up to 33.
        for (int n = 25; n <= 33; ++n)
            records[n] = *ProfileRecord::tagged(qint16(n % 2));
    }

    // Changes this object and returns it, so calls chain. Short input is filled with zeros to keep
    // the later records at their offsets; longer input is not cut.
    Stored& with(int n, const QByteArray& bytes)
    {
        records[n] = bytes;
        if (bytes.size() < ProfileRecord::size)
            records[n].append(ProfileRecord::size - bytes.size(), '\0');
        return *this;
    }

    // Joins records 1 to count in number order; a number missing from the map gives zeros.
    QByteArray bytes(int count = 33) const
    {
        QByteArray out;
        for (int n = 1; n <= count; ++n)
            out += records.value(n, QByteArray(ProfileRecord::size, '\0'));
        return out;
    }
};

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
    // System adds FIFOs, devices and broken links, which Files alone passes over.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // The iterator promises no order, and callers compare whole lists.
    out.sort();
    return out;
}
