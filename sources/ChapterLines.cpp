// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/ChapterLines.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Numbers a heading is counted by: figures, roman numerals in capitals, or a word.
const QString number = QStringLiteral(
    "(?:\\d{1,4}|(?-i:[IVXLC]{1,8})|"
    // English
    "one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|thirteen|fourteen|"
    "fifteen|sixteen|seventeen|eighteen|nineteen|twenty(?:[- ](?:one|two|three|four|five|six|"
    "seven|eight|nine))?|thirty|forty|fifty|"
    "first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|eleventh|twelfth|"
    "the (?:first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|last)|last|"
    // Russian ordinals in any gender: первая, второй, третья, четвёртое...
    "(?:перв|втор|трет|четв[её]рт|пят|шест|седьм|восьм|девят|десят|одиннадцат|двенадцат|"
    "тринадцат|четырнадцат|пятнадцат|шестнадцат|семнадцат|восемнадцат|девятнадцат|двадцат|"
    "тридцат|сорок|последн)(?:ая|ый|ой|ое|ья|ий|ье|яя|ее)|"
    "(?:двадцать|тридцать) (?:перв|втор|трет|четв[её]рт|пят|шест|седьм|восьм|девят)"
    "(?:ая|ый|ой|ое|ья|ий|ье))");

// The keyword, its number, then nothing but a stop or a title after a stop: "Chapter 3. The
// Storm" is a heading, "Chapter and verse were…" and "Part two of them went home" are not.
const QRegularExpression& headingPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(part|book|volume|часть|книга|том)|(chapter|глава))\\s+(?:") + number +
            QStringLiteral(")\\.?(?:\\s*[.:—–-]\\s*\\S.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Headings without a number.
const QRegularExpression& namedPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:prologue|epilogue|пролог|эпилог)\\.?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

ChapterLines::Kind ChapterLines::kindOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > longestHeading)
        return Kind::None;
    if (namedPattern().match(trimmed).hasMatch())
        return Kind::Chapter;
    const QRegularExpressionMatch m = headingPattern().match(trimmed);
    if (!m.hasMatch())
        return Kind::None;
    return m.capturedLength(1) > 0 ? Kind::Part : Kind::Chapter;
}

// A line at a time: its part in this piece is searched for its end, counted, and copied only
// as far as a heading can be long, so a large text costs about one look at each character.
void ChapterLines::Scan::feed(QStringView piece)
{
    const char16_t* p = piece.utf16();
    const char16_t* const end = p + piece.size();
    while (p < end) {
        if (m_afterCr && *p == u'\n') {
            m_afterCr = false;
            ++m_at;
            ++p;
            continue;
        }
        m_afterCr = false;
        const char16_t* lineEnd = p;
        while (lineEnd < end && *lineEnd != u'\n' && *lineEnd != u'\r')
            ++lineEnd;
        const char16_t* q = p;
        if (m_lineBlank) {
            while (q < lineEnd && QChar::isSpace(*q))
                ++q;
            if (q < lineEnd) {
                m_lineBlank = false;
                m_lineStart = m_at + (q - p);
            }
        }
        const qsizetype room = longestHeading + 2 - m_line.size();
        if (room > 0)
            m_line.append(QStringView(p, std::min<qsizetype>(room, lineEnd - p)));
        qint64 units = lineEnd - p;
        for (const char16_t* c = p; c < lineEnd; ++c)
            units -= QChar::isLowSurrogate(*c);
        m_at += units;
        p = lineEnd;
        if (p == end)
            break;
        m_afterCr = *p == u'\r';
        endLine();
        ++m_at;
        ++p;
    }
}

void ChapterLines::Scan::endLine()
{
    if (m_pending && m_lineBlank)
        m_found.append(m_candidate);
    m_pending = false;
    if (!m_lineBlank && m_blankBefore) {
        const Kind kind = m_line.size() > longestHeading ? Kind::None : kindOf(m_line);
        if (kind != Kind::None) {
            m_candidate = {kind, m_line.simplified(), m_lineStart};
            m_pending = true;
        }
    }
    m_blankBefore = m_lineBlank;
    m_line.clear();
    m_lineBlank = true;
}

BookText::Contents ChapterLines::Scan::finish()
{
    // The end stands for an empty line after the last.
    endLine();
    m_lineBlank = true;
    endLine();
    BookText::Contents contents;
    if (m_found.size() < fewestHeadings)
        return contents;
    bool inPart = false;
    for (Found& f : m_found) {
        inPart = inPart || f.kind == Kind::Part;
        contents.append({f.kind == Kind::Chapter && inPart ? 1 : 0, std::move(f.title), f.offset});
    }
    m_found.clear();
    return contents;
}

BookText::Contents ChapterLines::find(QStringView text)
{
    Scan scan;
    scan.feed(text);
    return scan.finish();
}
