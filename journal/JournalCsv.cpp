// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalCsv.h"

#include <QRegularExpression>
#include <QStringList>

namespace JournalCsv {
namespace {
// Converts journal entries to CSV text and back. write() puts each entry on one row in the order
// of the header's columns, with the text name guarded against formulas and then quoted where
// needed. read() goes the other way: rows() undoes the quoting for the whole text, then each row
// is checked field by field and the name loses its guard. Reading is all or nothing: the first
// fault ends it with a message, and no entries are returned. The helpers come in pairs that must
// stay inverse to each other, or a file would not read back as it was written.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// What a spreadsheet would take for a formula; an apostrophe before it is guarded too, so the
// guard comes off again on reading.
bool needsGuard(QStringView value)
{
    // front() needs at least one character; this also ends the recursion for a value made only of
    // apostrophes.
    if (value.isEmpty())
        return false;
    const QChar c = value.front();
    if (c == u'=' || c == u'+' || c == u'-' || c == u'@')
        return true;
    // Looks past leading apostrophes: '=x and ''=x need a guard, while 'abc does not and is
    // written as it is.
    return c == u'\'' && needsGuard(value.mid(1));
}

QString guarded(const QString& value)
{
    return needsGuard(value) ? QLatin1Char('\'') + value : value;
}

// Takes off one apostrophe, and only where guarded() could have put it. The name =x is written '=x
// and comes back as =x; a name that really is '=x is written ''=x and loses just the added one;
// 'abc stays whole.
QString unguarded(const QString& value)
{
    return value.startsWith(u'\'') && needsGuard(QStringView(value).mid(1)) ? value.mid(1) : value;
}

// A value with a comma, a quote or a line break is put in quotes, its own quotes doubled: a "b", c
// becomes "a ""b"", c". Others pass unchanged.
QString field(const QString& value)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!value.contains(needsQuotes))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Integer arithmetic keeps the tenth exact: 125 gives 12.5 and 7 gives 0.7. The amount must not be
// negative, as both parts would carry the sign.
QString seconds(qint64 tenths)
{
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

// Splits the text into rows of fields; nothing when a quoted field is left open.
std::optional<QList<QStringList>> rows(const QString& text)
{
    // A state machine over the characters: `quoted` is true inside quotes, where commas and line
    // breaks are plain text. `any` notes that the current row has begun, even with an empty quoted
    // field.
    QList<QStringList> out;
    QStringList row;
    QString value;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the index skips its second half; a
            // single quote ends the quoted part.
            if (c != QLatin1Char('"'))
                value += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                value += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            row << value;
            value.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF is one line end, not two, else an empty row would follow each row. A lone CR
            // or LF ends a row too.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row << value;
            value.clear();
            out << row;
            row.clear();
            any = false;
        } else {
            value += c;
            any = true;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last row may lack its line end. After a final line end nothing has begun, so no empty
    // row is added.
    if (any || !row.isEmpty()) {
        row << value;
        out << row;
    }
    return out;
}

// The inverse of seconds(). Exactly one digit must follow the point: 12.5 gives 125, while 12 and
// 12.50 are refused.
std::optional<qint64> tenthsOf(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\.(\\d)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 whole = m.captured(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return whole * 10 + m.captured(2).toInt();
}

std::optional<qint64> count(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // toLongLong() itself takes a sign, so negative numbers and a leading plus are turned away
    // here. An empty field already fails the conversion.
    if (!ok || n < 0 || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return n;
}
} // namespace

QByteArray write(const JournalEntries& entries)
{
    QString out = QString::fromLatin1(header) + QStringLiteral("\r\n");
    for (const JournalEntry& e : entries) {
        // The order must match `header`, and the positions by which read() picks the fields. A run
        // without a check leaves its two cells empty, which is not the same as 0.
        const QStringList row{JournalEntry::isoTime(e.startedAt),
                              seconds(e.tenths),
                              QString::number(e.chars),
                              QString::number(e.words),
                              QString::number(e.symbols),
                              QString::number(e.intervalMs),
                              JournalEntry::modeName(e.mode),
                              e.questions ? QString::number(*e.questions) : QString(),
                              e.right ? QString::number(*e.right) : QString(),
                              field(guarded(JournalEntry::storedName(e.textName)))};
        out += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return byteOrderMark + out.toUtf8();
}

std::variant<JournalEntries, QString> read(const QByteArray& csv, const QString& user)
{
    // The byte-order mark is optional on reading, so a file saved again without it is still taken.
    const QByteArray body = csv.startsWith(byteOrderMark) ? csv.mid(byteOrderMark.size()) : csv;
    const std::optional<QList<QStringList>> table = rows(QString::fromUtf8(body));
    if (!table)
        return QStringLiteral("a quoted field is not closed");
    // An empty file has no first row to take; it ends in the message about the header.
    const QString first = table->isEmpty() ? QString() : table->first().join(QLatin1Char(','));
    if (first != QLatin1String(header) && first != QLatin1String(headerWithoutChecks))
        return QStringLiteral("the header row is not \"%1\"").arg(QLatin1String(header));
    // The header decides the width of every row: 10 fields with the two of the check, 8 without
    // them.
    const qsizetype fields = first == QLatin1String(header) ? 10 : 8;
    JournalEntries entries;
    for (qsizetype r = 1; r < table->size(); ++r) {
        const QStringList& row = table->at(r);
        // Rows are counted from 1 with the header as the first, so the first entry is row 2. A
        // line break inside quotes does not start a new row, so this can differ from the line in
        // the file.
        const QString where = QStringLiteral("row %1: ").arg(r + 1);
        if (row.size() != fields)
            return where + QStringLiteral("%1 fields instead of %2").arg(row.size()).arg(fields);
        JournalEntry e;
        e.user = user;
        e.startedAt = JournalEntry::fromIsoTime(row[0]);
        const auto tenths = tenthsOf(row[1]);
        const auto chars = count(row[2]);
        const auto words = count(row[3]);
        const auto symbols = count(row[4]);
        const auto interval = count(row[5]);
        const auto mode = JournalEntry::modeFromName(row[6]);
        if (!e.startedAt.isValid())
            return where + QStringLiteral("\"%1\" is not a date and time").arg(row[0]);
        if (!tenths || !chars || !words || !symbols || !interval)
            return where + QStringLiteral("a count is not a number");
        if (!mode)
            return where + QStringLiteral("\"%1\" is not a mode").arg(row[6]);
        e.tenths = *tenths;
        e.chars = *chars;
        e.words = *words;
        e.symbols = static_cast<int>(*symbols);
        e.intervalMs = static_cast<int>(*interval);
        e.mode = *mode;
        // The name is the last field in both forms. The guard comes off before storedName() sees
        // the name, the reverse of the order in write().
        e.textName = JournalEntry::storedName(unguarded(row[fields - 1]));
        // The width is tested first, because in the 8-field form row[7] is the text name and
        // row[8] does not exist. One filled cell is enough to require both.
        if (fields == 10 && (!row[7].isEmpty() || !row[8].isEmpty())) {
            const auto questions = count(row[7]);
            const auto right = count(row[8]);
            // No more right answers than questions, and at most 1000 questions, which also keeps
            // both casts to int in range.
            if (!questions || !right || *right > *questions || *questions > 1000)
                return where + QStringLiteral("the check of understanding is not two counts");
            e.questions = static_cast<int>(*questions);
            e.right = static_cast<int>(*right);
        }
        entries << e;
    }
    return entries;
}
} // namespace JournalCsv
