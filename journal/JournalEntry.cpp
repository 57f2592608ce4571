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

std::optional<double> JournalEntry::understood() const
{
    if (!questions || !right || *questions <= 0)
        return std::nullopt;
    return double(*right) / *questions;
}

std::optional<double> JournalEntry::effectiveWordsPerMinute() const
{
    const std::optional<double> share = understood();
    const std::optional<double> speed = wordsPerMinute();
    if (!share || !speed)
        return std::nullopt;
    return *share * *speed;
}

std::optional<double> JournalEntry::charsPerMinute() const
{
    return perMinute(chars, tenths);
}

QString JournalEntry::modeName(Mode mode)
{
    switch (mode) {
    case Mode::Accidental: return QStringLiteral("accidental");
    case Mode::Words: return QStringLiteral("words");
    case Mode::Fixed: break;
    }
    return QStringLiteral("fixed");
}

std::optional<JournalEntry::Mode> JournalEntry::modeFromName(const QString& name)
{
    if (name == QLatin1String("fixed"))
        return Mode::Fixed;
    if (name == QLatin1String("accidental"))
        return Mode::Accidental;
    if (name == QLatin1String("words"))
        return Mode::Words;
    return std::nullopt;
}

QString JournalEntry::isoTime(const QDateTime& t)
{
    return t.toString(isoFormat());
}

QDateTime JournalEntry::fromIsoTime(const QString& text)
{
    // A fixed width, digits where digits go: "2026-1-2T..." is not taken.
    static constexpr char form[] = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != qsizetype(sizeof(form) - 1))
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (form[i] == 'd' ? (c < u'0' || c > u'9') : c != char16_t(form[i]))
            return {};
    }
    const auto number = [&text](qsizetype at, qsizetype digits) {
        int n = 0;
        for (qsizetype i = at; i < at + digits; ++i)
            n = n * 10 + (text[i].unicode() - u'0');
        return n;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    // The zone is asked once a day, not once a run: a journal holds many runs of one day. Its
    // offset at noon stands for the whole day.
    thread_local QDate cachedDate;
    thread_local int cachedOffset = 0;
    if (date != cachedDate) {
        cachedDate = date;
        cachedOffset = QDateTime(date, QTime(12, 0)).offsetFromUtc();
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, cachedOffset);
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
