// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalEntry.h"

namespace {
// A function, not a global: entries may be made while globals are still being built.
QString isoFormat()
{
    return QStringLiteral("yyyy-MM-ddTHH:mm:ss");
}

std::optional<double> perMinute(qint64 amount, qint64 tenths)
{
    if (tenths <= 0)
        return std::nullopt;
    return static_cast<double>(amount) * 600.0 / static_cast<double>(tenths);
}
} // namespace

std::optional<double> JournalEntry::wordsPerMinute() const
{
    return perMinute(words, tenths);
}

std::optional<double> JournalEntry::charsPerMinute() const
{
    return perMinute(chars, tenths);
}

QString JournalEntry::modeName(Mode mode)
{
    return mode == Mode::Accidental ? QStringLiteral("accidental") : QStringLiteral("fixed");
}

std::optional<JournalEntry::Mode> JournalEntry::modeFromName(const QString& name)
{
    if (name == QLatin1String("fixed"))
        return Mode::Fixed;
    if (name == QLatin1String("accidental"))
        return Mode::Accidental;
    return std::nullopt;
}

QString JournalEntry::isoTime(const QDateTime& t)
{
    return t.toString(isoFormat());
}

QDateTime JournalEntry::fromIsoTime(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, isoFormat());
    // A fixed width: "2026-1-2T..." is not taken.
    if (text.size() != isoFormat().size())
        return {};
    return t;
}

bool JournalEntry::isClipboard(const QString& textName)
{
    // The names the clipboard's runs were kept under in the languages of the time.
    return textName == clipboardName() || textName == QLatin1String("Text from clipboard") ||
           textName == QStringLiteral("Текст из буфера обмена");
}

QString JournalEntry::storedName(const QString& textName)
{
    return isClipboard(textName) ? clipboardName() : textName;
}
