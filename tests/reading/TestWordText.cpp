// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/WordText.h"

#include <QTest>

using WordText::Word;

namespace {
// The bar shows where one word stops even if a word holds a blank itself: "Это,|т. е.|пример." is
// three words, which joining with blanks would leave open. An empty list gives an empty string.
QString joined(const QList<Word>& words)
{
    QStringList texts;
    for (const Word& w : words)
        texts.append(w.text);
    return texts.join(QLatin1Char('|'));
}

// Each word, with # after one that ends a sentence and ¶ after one that ends a paragraph.
QString marked(const QList<Word>& words)
{
    QStringList texts;
    // The paragraph flag is asked first, since a word that ends a paragraph may carry the sentence
    // flag too; such a word gets ¶ alone, not both marks.
    for (const Word& w : words)
        texts.append(w.text + (w.paragraphEnd ? QStringLiteral("¶")
                                              : (w.sentenceEnd ? QStringLiteral("#") : QString())));
    return texts.join(QLatin1Char(' '));
}

// Makes a word by hand, without split(), for the weight test. A paragraph's end counts as a
// sentence's end as well, so passing paragraph alone still sets both flags. The raw text and the
// character count are not filled in here.
Word word(const QString& text, bool sentence = false, bool paragraph = false)
{
    Word w;
    w.text = text;
    w.sentenceEnd = sentence || paragraph;
    w.paragraphEnd = paragraph;
    return w;
}
} // namespace

// Checks how a text is cut into words, which letter of a word is the focal one, where sentences
// and paragraphs end, and how much weight a word gets. Qt Test pairs a slot with the one of the
// same name ending in _data and runs it once for each row there, so a new case is usually just a
// new row. The tests share no state and can run in any order. The helpers above turn lists of
// words into one string, so that a failure prints the whole cut at once.
class TestWordText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wordsStandBetweenBlanksWithTheirPunctuation_data();
    void wordsStandBetweenBlanksWithTheirPunctuation();
    void theWordsKeepEveryCharacterOfTheText();
    void theFocalLetter_data();
    void theFocalLetter();
    void sentencesAndParagraphsEnd_data();
    void sentencesAndParagraphsEnd();
    void theWeightsGrowWithThePause();
};

// The second column is written as joined() prints it, with a bar between words.
void TestWordText::wordsStandBetweenBlanksWithTheirPunctuation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("english") << QStringLiteral("Hello, world!") << QStringLiteral("Hello,|world!");
    // Runs of blanks, tabs, CRLF and the paragraph separator U+2029 all part words, and neither a
    // run nor the blanks at the two ends may leave an empty word behind.
    QTest::newRow("blanks of every kind")
        << QStringLiteral("  leading  blanks\tand\ttabs\r\nlines\u2029 ")
        << QStringLiteral("leading|blanks|and|tabs|lines");
    QTest::newRow("russian") << QStringLiteral("Слова стоят, как стояли.")
                             << QStringLiteral("Слова|стоят,|как|стояли.");
    // The blank inside "т. е." does not part it, so such an abbreviation is shown whole, as one
    // word.
    QTest::newRow("т. е. is one word")
        << QStringLiteral("Это, т. е. пример.") << QStringLiteral("Это,|т. е.|пример.");
    // The comma after "т. д." stays with the joined word, just as it would with a plain one.
    QTest::newRow("и т. д., и т. п.")
        << QStringLiteral("и т. д., и т. п. всё") << QStringLiteral("и|т. д.,|и|т. п.|всё");
    // Only a blank within the line joins the two letters; the line break between them keeps "т."
    // and "е." apart.
    QTest::newRow("an abbreviation over a line break stays two")
        << QStringLiteral("т.\nе. далее") << QStringLiteral("т.|е.|далее");
    // Guards the joining against going too far: "в." is one letter with a stop, but "Москва" after
    // it is a longer word, so the two stay apart.
    QTest::newRow("a short word with a stop and a longer one")
        << QStringLiteral("в. Москва") << QStringLiteral("в.|Москва");
    // Stops and commas inside a number do not cut it, while the blank in "1 000" does. "3,14,"
    // keeps both its inner comma and the one that follows it.
    QTest::newRow("numbers") << QStringLiteral("pi is 3.14 or 3,14, 1 000")
                             << QStringLiteral("pi|is|3.14|or|3,14,|1|000");
    QTest::newRow("hyphenated") << QStringLiteral("well-known кто-то")
                                << QStringLiteral("well-known|кто-то");
    QTest::newRow("addresses")
        << QStringLiteral("see https://example.org/a?b=c, or me@example.org.")
        << QStringLiteral("see|https://example.org/a?b=c,|or|me@example.org.");
    QTest::newRow("quotes and dashes")
        << QStringLiteral("«Цитата», — сказал он.") << QStringLiteral("«Цитата»,|—|сказал|он.");
    // Each of these letters takes two UTF-16 units in a QString, and no cut may fall between the
    // two.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001D538\U0001D539 word")
                                             << QStringLiteral("\U0001D538\U0001D539|word");
    // With no words at all joined() returns an empty string, which compares equal to the null
    // QString expected here and in the next row.
    QTest::newRow("nothing but blanks") << QStringLiteral(" \n\t ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestWordText::wordsStandBetweenBlanksWithTheirPunctuation()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    QCOMPARE(joined(WordText::split(text)), words);
}

void TestWordText::theWordsKeepEveryCharacterOfTheText()
{
    // Read in steps of a few hundred characters: the words across a step's edge stay whole.
    QString text;
    // Each pass adds three words, "слово0,", "т. е." and the letter with x, hence 900 in all. The
    // two blanks and the line break at its end belong to no word's text, yet must turn up in some
    // word's raw.
    for (int k = 0; k < 300; ++k)
        text += QStringLiteral("слово%1, т. е. \U0001D538x  \n").arg(k);
    const QList<Word> words = WordText::split(text);
    QCOMPARE(words.size(), 900);
    QString again;
    qint64 chars = 0;
    for (const Word& w : words) {
        again += w.raw;
        chars += w.chars;
    }
    QCOMPARE(again, text);
    // Characters are code points, not UTF-16 units. The first pass has 19 of them but 20 units,
    // because \U0001D538 is a surrogate pair; over the 300 passes that makes 6190 against 6490.
    QCOMPARE(chars, text.toUcs4().size());
    QCOMPARE(words.at(899).text, QStringLiteral("\U0001D538x"));
}

// The rows sit on both sides of each step: the focal letter is the first for 1 letter, the second
// for 2 to 5, the third for 6 to 9, the fourth for 10 to 13 and the fifth from 14 on.
void TestWordText::theFocalLetter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("index");
    QTest::newRow("1 letter") << QStringLiteral("a") << 1 << 0;
    QTest::newRow("2 letters") << QStringLiteral("an") << 2 << 1;
    QTest::newRow("5 letters") << QStringLiteral("hello") << 5 << 1;
    QTest::newRow("6 letters") << QStringLiteral("reader") << 6 << 2;
    QTest::newRow("9 letters") << QStringLiteral("sentences") << 9 << 2;
    QTest::newRow("10 letters") << QStringLiteral("characters") << 10 << 3;
    QTest::newRow("13 letters") << QStringLiteral("extraordinary") << 13 << 3;
    QTest::newRow("14 letters") << QStringLiteral("представлениях.") << 14 << 4;
    QTest::newRow("20 letters") << QStringLiteral("internationalisation") << 20 << 4;
    // Letters choose the place, but the index counts the whole string. Six letters ask for the
    // third one, "и", and the opening quote moves it from 2 to 3.
    QTest::newRow("quotes and comma") << QStringLiteral("«Привет»,") << 6 << 3;
    // Digits count as letters and the stop does not: three digits ask for the second, the 1, which
    // stands at index 3 after "(3.".
    QTest::newRow("bracketed number") << QStringLiteral("(3.14)") << 3 << 3;
    QTest::newRow("hyphen not a letter") << QStringLiteral("кто-то") << 5 << 1;
    QTest::newRow("т. е.") << QStringLiteral("т. е.") << 2 << 3;
    // A word without a letter has no focal one; the index is then 0, which is still a valid place
    // in the string.
    QTest::newRow("a dash alone") << QStringLiteral("—") << 0 << 0;
    // The index is in UTF-16 units: the second of three letters starts at 2, since the first takes
    // units 0 and 1.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("\U0001D538\U0001D539\U0001D53B") << 3 << 2;
}

void TestWordText::theFocalLetter()
{
    QFETCH(QString, word);
    QFETCH(int, letters);
    QFETCH(int, index);
    QCOMPARE(WordText::letterCount(word), letters);
    QCOMPARE(WordText::focalIndex(word), index);
}

// The expected text is written as marked() prints it. Its words are joined with blanks, so these
// rows say nothing of whether "т. е." is one word or two; the splitting test covers that.
void TestWordText::sentencesAndParagraphsEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("linesEndParagraphs"); // a book's
    // The stop after "г" ends nothing, while the one after "Москве", with a capital next, does.
    // The last word gets ¶ because the end of the text ends the paragraph.
    QTest::newRow("г. ends none") << QStringLiteral("Он родился в 1912 г. в Москве. Потом уехал.")
                                  << QStringLiteral("Он родился в 1912 г. в Москве.# Потом уехал.¶")
                                  << false;
    QTest::newRow("г. before a capital ends none either")
        << QStringLiteral("В 1990 г. Москва росла.") << QStringLiteral("В 1990 г. Москва росла.¶")
        << false;
    // The price of the rule for abbreviations: "т. д." ends no sentence even where a capital
    // follows it.
    QTest::newRow("т. е. and и т. д.")
        << QStringLiteral("Это, т. е. пример, и т. д. Конец.")
        << QStringLiteral("Это, т. е. пример, и т. д. Конец.¶") << false;
    QTest::newRow("initials") << QStringLiteral("А. С. Пушкин и J. R. R. Tolkien. Всё")
                              << QStringLiteral("А. С. Пушкин и J. R. R. Tolkien.# Всё¶") << false;
    QTest::newRow("english abbreviations")
        << QStringLiteral("Mr. Smith met Dr. Jones, i.e. his friend. They talked.")
        << QStringLiteral("Mr. Smith met Dr. Jones, i.e. his friend.# They talked.¶") << false;
    // A mark ends a sentence only if no small letter follows: "Really?" and "way..." go on, "yes!"
    // and "then." do not.
    QTest::newRow("questions, exclamations, dots")
        << QStringLiteral("Really? yes! No way... and then. Stop")
        << QStringLiteral("Really? yes!# No way... and then.# Stop¶") << false;
    QTest::newRow("closing quotes") << QStringLiteral("«Ты придёшь?» Она кивнула.")
                                    << QStringLiteral("«Ты придёшь?»# Она кивнула.¶") << false;
    QTest::newRow("a stop before a small letter")
        << QStringLiteral("See fig. 3 and cf. the text.")
        << QStringLiteral("See fig. 3 and cf. the text.¶") << false;
    QTest::newRow("numbers") << QStringLiteral("The value 3.14 is pi. Next")
                             << QStringLiteral("The value 3.14 is pi.# Next¶") << false;
    QTest::newRow("a paragraph a line, short lines")
        << QStringLiteral("Chapter 1\nIt began.\nIt went on")
        << QStringLiteral("Chapter 1¶ It began.¶ It went on¶") << false;
    QTest::newRow("a blank line") << QStringLiteral("one two\n\nthree")
                                  << QStringLiteral("one two¶ three¶") << false;
    // A break in the middle of a paragraph counts as a blank when the lines are long, and only the
    // empty line ends the paragraph. The row above has short lines, and there each break ends one.
    QTest::newRow("lines wrapped by hand")
        << QStringLiteral("This is a rather long line of wrapped text that goes on\n"
                          "and on until it ends. But the next sentence goes on for a while\n"
                          "and ends.\n\nA new one")
        << QStringLiteral("This is a rather long line of wrapped text that goes on and on until "
                          "it ends.# But the next sentence goes on for a while and ends.¶ A new "
                          "one¶")
        << false;
    // A line of the book's own, an item or a heading, however long, ends its paragraph; the
    // same lines in a plain text may be a paragraph wrapped by hand.
    const QString items =
        QStringLiteral("Additional programs for the safe transfer of the files you make\n"
                       "Setting up an account on the site where packages are kept\n"
                       "Then the work begins.");
    QTest::newRow("a book's items and headings")
        << items
        << QStringLiteral("Additional programs for the safe transfer of the files you make¶ "
                          "Setting up an account on the site where packages are kept¶ Then the "
                          "work begins.¶")
        << true;
    QTest::newRow("the same lines in a plain text")
        << items
        << QStringLiteral("Additional programs for the safe transfer of the files you make "
                          "Setting up an account on the site where packages are kept Then the "
                          "work begins.¶")
        << false;
}

void TestWordText::sentencesAndParagraphsEnd()
{
    QFETCH(QString, text);
    QFETCH(QString, marked);
    QFETCH(bool, linesEndParagraphs);
    // The column fetched into marked hides the function of that name, so the function has to be
    // called with the leading colons.
    QCOMPARE(::marked(WordText::split(text, linesEndParagraphs)), marked);
}

void TestWordText::theWeightsGrowWithThePause()
{
    // From the shortest pause to the longest: each stands longer than the one before, and a
    // long word or a number only a little longer than a plain one, less than a comma.
    const QList<Word> order = {word(QStringLiteral("word")),
                               word(QStringLiteral("1912")),
                               word(QStringLiteral("internationalisation")),
                               word(QStringLiteral("word,")),
                               word(QStringLiteral("—")),
                               word(QStringLiteral("word;")),
                               word(QStringLiteral("word."), true),
                               word(QStringLiteral("word."), true, true)};
    // A plain short word is the unit that the other weights are measured against.
    QCOMPARE(WordText::rawWeight(order.front()), 1.0);
    // Comparing neighbours is enough to prove the whole order. The list must stay sorted, and the
    // checks below refer to its places 5 and 6, so a word put in before those would shift them.
    for (qsizetype k = 1; k < order.size(); ++k)
        QVERIFY2(WordText::rawWeight(order.at(k - 1)) < WordText::rawWeight(order.at(k)),
                 qPrintable(order.at(k).text));
    // A colon holds the reader as long as a semicolon, and the script of the word makes no
    // difference.
    QCOMPARE(WordText::rawWeight(word(QStringLiteral("слово:"))), WordText::rawWeight(order.at(5)));
    QVERIFY(WordText::rawWeight(word(QStringLiteral("короткие"))) == 1.0); // 8 letters
    // The closing quote after the exclamation mark must not hide it: the word weighs the same as
    // "word." at the end of a sentence.
    QVERIFY(WordText::rawWeight(word(QStringLiteral("«Привет!»"), true)) ==
            WordText::rawWeight(order.at(6)));
}

// The tests touch no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWordText)
#include "TestWordText.moc"
