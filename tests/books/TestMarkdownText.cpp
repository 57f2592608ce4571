// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Markdown as its text: what GitHub's dialect adds, references, and a file no person writes.
#include "books/BookText.h"
#include "books/MarkdownText.h"

#include <QTest>

using BookText::Problem;
Q_DECLARE_METATYPE(BookText::Problem)

class TestMarkdownText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheText_data();
    void readsTheText();
    void tangledParagraphIsRefused_data();
    void tangledParagraphIsRefused();
};

void TestMarkdownText::readsTheText_data()
{
    QTest::addColumn<QByteArray>("markdown");
    QTest::addColumn<QString>("text");
    QTest::newRow("a pipe table: a row a line, cells parted by a blank")
        << QByteArray("Formats:\n\n| Format | Library |\n|:-------|--------:|\n| *EPUB* | QuaZip "
                      "\\| Gumbo |\n| `MD` |\n| | empty first |\n\nAfter.\n")
        << QStringLiteral("Formats:\nFormat Library\nEPUB QuaZip | Gumbo\nMD\nempty first\n"
                          "After.\n");
    QTest::newRow("task lists, struck words, bare addresses")
        << QByteArray("- [x] done\n- [ ] to do\n\n~~old~~ new www.example.org and "
                      "https://x.org/a.\n")
        << QStringLiteral("done\nto do\nold new www.example.org and https://x.org/a.\n");
    QTest::newRow("references: named, numeric, none, not one")
        << QByteArray("&amp; &copy; &#1055;&#x41F; &#0; &#xD800; &nosuch; AT&T\n")
        << QStringLiteral("& © ПП \uFFFD \uFFFD &nosuch; AT&T\n");
    QTest::newRow("reference links, Setext headings, quotes, a comment")
        << QByteArray("[one][] and ![pic][one]\n\n[one]: /u 'T'\n\nTitle\n===\n\n> quoted\n"
                      "> > deeper\n\n<!-- note -->\nText <span>inline</span> html\n")
        << QStringLiteral("one and\nTitle\nquoted\ndeeper\nText inline html\n");
    // The reading shows no indentation or empty line, so the text keeps none either.
    QTest::newRow("code keeps its lines, as read")
        << QByteArray("```\nif (a)\n    b();\n\nc();\n```\n\n    indented\n")
        << QStringLiteral("if (a)\nb();\nc();\nindented\n");
    QTest::newRow("a NUL is U+FFFD, once, in text and in code")
        << QByteArray("# a\0b\n\n\tc\0d\n", 12) << QStringLiteral("a\uFFFDb\nc\uFFFDd\n");
}

void TestMarkdownText::readsTheText()
{
    QFETCH(QByteArray, markdown);
    QFETCH(QString, text);
    const BookText::Result r = BookText::readMarkdown(markdown);
    QCOMPARE(r.problem, Problem::None);
    QCOMPARE(r.text, text);
}

// md4c notes each character of a paragraph that may open or close a span; past the bound the
// file is refused before it is parsed. Blank lines part the paragraphs, so many of them each
// under it are read.
void TestMarkdownText::tangledParagraphIsRefused_data()
{
    QTest::addColumn<QByteArray>("markdown");
    QTest::addColumn<Problem>("problem");
    const qsizetype bound = MarkdownText::maxMarksInABlock;
    QTest::newRow("a paragraph of brackets past the bound")
        << QByteArray(bound + 1, '[') << Problem::TooLarge;
    QTest::newRow("quotes nested past the bound, over lines")
        << (QByteArray(bound / 2, '>') + "\n" + QByteArray(bound / 2 + 1, '>') + " a\n")
        << Problem::TooLarge;
    QTest::newRow("paragraphs each at the bound")
        << (QByteArray(bound - 1, '*') + "a\n \t\n" + QByteArray(bound, '_') + "a\n")
        << Problem::None;
}

void TestMarkdownText::tangledParagraphIsRefused()
{
    QFETCH(QByteArray, markdown);
    QFETCH(Problem, problem);
    const BookText::Result r = BookText::readMarkdown(markdown);
    QCOMPARE(r.problem, problem);
    QCOMPARE(r.text.isEmpty(), problem != Problem::None);
}

QTEST_GUILESS_MAIN(TestMarkdownText)
#include "TestMarkdownText.moc"
