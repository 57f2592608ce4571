// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/ChapterLines.h"

#include <QRegularExpression>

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

void ChapterLines::Scan::feed(QStringView piece)
{
    for (const QChar c : piece) {
        const bool lineEnd = c == u'\n' || c == u'\r';
        if (c == u'\n' && m_afterCr) {
            m_afterCr = false;
            ++m_at;
            continue;
        }
        m_afterCr = c == u'\r';
        if (lineEnd) {
            endLine();
            ++m_at;
            continue;
        }
        if (!c.isLowSurrogate())
            ++m_at;
        if (m_line.size() <= longestHeading + 1)
            m_line += c;
        if (!c.isSpace() && m_lineBlank) {
            m_lineBlank = false;
            m_lineStart = m_at - 1;
        }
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
