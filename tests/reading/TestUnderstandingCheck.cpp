// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/UnderstandingCheck.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace UnderstandingCheck;

// Exercises the sentence splitter, the word and prose filters, the question maker and the interval
// suggestion. Small literal rows pin down the splitter, the filters and the arithmetic. The
// question tests run over two whole texts read from disk, an English and a Russian one, and check
// rules that each question must keep instead of fixed wording. Those tests find a question's
// source again through its key, which sentenceKey() makes from the sentence text. Seeds are passed
// in openly, so a failing row can be run again with the same questions.
class TestUnderstandingCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsSentences_data();
    void splitsSentences();
    void functionWords_data();
    void functionWords();
    void questionsOverRealTexts_data();
    void questionsOverRealTexts();
    void prose_data();
    void prose();
    void aMixedTextAsksProseInOneLanguageAChoice();
    void aSeedFixesTheCheck();
    void sentencesAskedLatelyAreLeftOut();
    void tooLittleShownMakesNoCheck_data();
    void tooLittleShownMakesNoCheck();
    void suggestion_data();
    void suggestion();
    void effectiveSpeed();
};

namespace {
const QString gpl = QStringLiteral("/usr/share/common-licenses/GPL-3");
// VELORN_TEST_DATA has to be a string literal set by the build, since it is joined to the file
// name by writing the two side by side.
const QString russian = QStringLiteral(VELORN_TEST_DATA "/words-ru.txt");

// Gives the whole file decoded as UTF-8, or an empty string when it cannot be opened, so a caller
// that needs the text has to check for that.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Collects the keys of the sentences that keep() accepts. As it is a set, sentences with the same
// key count once.
QSet<QString> keysOf(const QList<Sentence>& list, auto keep)
{
    QSet<QString> keys;
    for (const Sentence& s : list)
        if (keep(s))
            keys.insert(sentenceKey(s.text));
    return keys;
}

// Whether the piece stands in one of the sentences, as a whole or as a clause.
bool standsIn(const QString& piece, const QList<Sentence>& list, auto keep)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Sentence& s) { return keep(s) && s.text.contains(piece); });
}

// The result points into the list, so the list must outlive it unchanged. With several sentences
// of one key the first is given, with none a null pointer.
const Sentence* withKey(const QList<Sentence>& list, const QString& key)
{
    for (const Sentence& s : list)
        if (sentenceKey(s.text) == key)
            return &s;
    return nullptr;
}
} // namespace

void TestUnderstandingCheck::splitsSentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("two") << u"One two three.  Four five!"_qs
                         << QStringList{u"One two three."_qs, u"Four five!"_qs};
    // The point after "Mr" is followed by a capital letter, just as a real sentence end would be.
    QTest::newRow("an abbreviation ends none")
        << u"Mr. Smith came home. He slept."_qs
        << QStringList{u"Mr. Smith came home."_qs, u"He slept."_qs};
    QTest::newRow("т. е. ends none")
        << u"Он ушёл, т. е. вернулся домой. Потом спал."_qs
        << QStringList{u"Он ушёл, т. е. вернулся домой."_qs, u"Потом спал."_qs};
    // The heading has no mark at its end, so the blank line alone must part it from the text. The
    // last sentence has no mark either and must still be returned.
    QTest::newRow("a paragraph ends one") << u"  Heading\n\nThe text goes on"_qs
                                          << QStringList{u"Heading"_qs, u"The text goes on"_qs};
}

void TestUnderstandingCheck::splitsSentences()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sentences);
    // The qualified name is needed: the fetched list called sentences hides the function of that
    // name here.
    const QList<Sentence> got = UnderstandingCheck::sentences(text);
    QStringList texts;
    for (const Sentence& s : got) {
        texts.append(s.text);
        // The offsets hold the sentence from its first letter to its last, blanks left out.
        QCOMPARE(text.mid(s.start, s.end - s.start).simplified(), s.text);
    }
    // Comparing the whole lists also catches a missing sentence, one too many or a wrong order,
    // which the loop above would let pass.
    QCOMPARE(texts, sentences);
}

void TestUnderstandingCheck::functionWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("function");
    // Capitals, a comma or quotation marks around the word must not keep it from being recognised.
    QTest::newRow("the") << u"The"_qs << true;
    QTest::newRow("и") << u"и"_qs << true;
    QTest::newRow("which,") << u"which,"_qs << true;
    QTest::newRow("«который»") << u"«который»"_qs << true;
    QTest::newRow("потому") << u"потому"_qs << true;
    // "cat" is no function word by grammar, but a word this short counts as one, which keeps it
    // out of the choices for a gap.
    QTest::newRow("short words") << u"cat"_qs << true;
    QTest::newRow("license") << u"license"_qs << false;
    QTest::newRow("колокольня.") << u"колокольня."_qs << false;
}

void TestUnderstandingCheck::functionWords()
{
    QFETCH(QString, word);
    QFETCH(bool, function);
    QCOMPARE(isFunctionWord(word), function);
}

void TestUnderstandingCheck::questionsOverRealTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("from"); // share of the text where the run starts
    QTest::addColumn<qint64>("length");
    QTest::addColumn<quint32>("seed");
    // Five seeds over five stretches make 25 rows. The seed is part of the row name so that each
    // name stays distinct.
    for (quint32 seed : {1u, 2u, 3u, 17u, 1000u}) {
        const QByteArray s = QByteArray::number(seed);
        QTest::newRow("GPL, the start, " + s) << gpl << 0.0 << qint64(3000) << seed;
        QTest::newRow("GPL, the middle, " + s) << gpl << 0.43 << qint64(2500) << seed;
        QTest::newRow("GPL, near the end, " + s) << gpl << 0.8 << qint64(4000) << seed;
        QTest::newRow("Russian, the start, " + s) << russian << 0.0 << qint64(2500) << seed;
        QTest::newRow("Russian, the middle, " + s) << russian << 0.37 << qint64(3000) << seed;
    }
}

// Works out by itself which sentences the run from start to end showed whole and which it only
// cut, then holds each question against those sets.
void TestUnderstandingCheck::questionsOverRealTexts()
{
    QFETCH(QString, path);
    QFETCH(double, from);
    QFETCH(qint64, length);
    QFETCH(quint32, seed);
    const QString text = readAll(path);
    QVERIFY(!text.isEmpty());
    // Both texts are in the basic plane, so their characters are their code points.
    const qint64 start = qint64(text.size() * from) + 7; // inside a sentence
    // Stopping at least 11 characters before the end of the text keeps the run from reaching the
    // very end, however long the row asks it to be.
    const qint64 end = std::min<qint64>(start + length, text.size() - 11);
    const QList<Sentence> all = sentences(text);
    const QSet<QString> whole =
        keysOf(all, [&](const Sentence& s) { return s.start >= start && s.end <= end; });
    // True for a sentence that shares at least one character with the run. For a run from 7 to
    // 107, a sentence at 0 to 40 touches it but is not whole, and one starting at 107 does not
    // touch it.
    auto touches = [&](const Sentence& s) { return s.end > start && s.start < end; };
    const QSet<QString> touched = keysOf(all, touches);
    // A sentence that is cut in one place but stands whole in another has the same key in both
    // sets, so it is not counted as cut.
    const QSet<QString> cut = touched - whole;
    // Makes sure the row really cuts a sentence, as otherwise the checks against cut ones would
    // prove nothing.
    QVERIFY(!cut.isEmpty());

    const QList<Question> qs = questions(text, start, end, {}, seed);
    QVERIFY2(qs.size() >= fewestQuestions && qs.size() <= mostQuestions,
             qPrintable(QString::number(qs.size())));
    QSet<QString> asked;
    for (const Question& q : qs) {
        QCOMPARE(q.choices.size(), 4);
        QVERIFY(q.right >= 0 && q.right < 4);
        QSet<QString> distinct;
        // Compared in lower case, so two choices that differ only in capitals count as the same
        // one.
        for (const QString& c : q.choices)
            distinct.insert(c.toLower());
        QCOMPARE(distinct.size(), 4);
        QVERIFY2(whole.contains(q.key), qPrintable(q.sentence + q.choices.join(u'|')));
        QVERIFY(!cut.contains(q.key));
        QVERIFY2(!asked.contains(q.key), "a sentence asked twice in one check");
        asked.insert(q.key);
        const Sentence* sentence = withKey(all, q.key);
        QVERIFY(sentence);
        // The right choice may be a whole sentence or a clause of it, hence contains(). A wrong
        // choice must not stand in any sentence the run touched, cut ones included, because the
        // reader saw a part of those too.
        if (q.kind == Question::Kind::Stood) {
            QVERIFY(sentence->text.contains(q.choices.at(q.right)));
            for (int i = 0; i < 4; ++i)
                if (i != q.right)
                    QVERIFY2(!standsIn(q.choices.at(i), all, touches), qPrintable(q.choices.at(i)));
        } else {
            QCOMPARE(q.sentence.count(u"_____"_qs), 1);
            const QString right = q.choices.at(q.right);
            // Filling the gap with the right word must give back words that stand in the sentence.
            // The copy is needed because replace() changes the string it is called on, and q is
            // const.
            QVERIFY2(sentence->text.contains(QString(q.sentence).replace(u"_____"_qs, right)),
                     qPrintable(q.sentence));
            QStringList words;
            for (const QString& w : sentence->words)
                words.append(wordCore(w).toLower());
            // If the right word stood twice in the sentence, its other place would give the answer
            // away.
            QCOMPARE(words.count(right.toLower()), 1);
            // The right word is taken out first because the loop below goes over all four choices,
            // the right one included. What is left are the other words of the sentence, and no
            // choice may be among them.
            words.removeOne(right.toLower());
            for (const QString& c : q.choices) {
                QVERIFY2(!isFunctionWord(c), qPrintable(c));
                QVERIFY2(!words.contains(c.toLower()), qPrintable(c + u" in "_qs + q.sentence));
            }
        }
    }
    // The two kinds take turns.
    QVERIFY(qs.at(0).kind != qs.at(1).kind);
}

void TestUnderstandingCheck::prose_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("prose");
    QTest::newRow("English") << u"It may be omitted, in which case zero is assumed."_qs << true;
    QTest::newRow("Russian with a dash, quotes and a year")
        << u"В 1990-х годах — «тогда» — он писал письма по-русски, 5-й раз."_qs << true;
    QTest::newRow("numbers") << u"The format described in this document is 1.8, not 2,5."_qs
                             << true;
    // One path among eleven words still passes, while in the row with a version and a path two odd
    // words among eight do not.
    QTest::newRow("one path in ten words")
        << u"The new patch will be added to debian/patches and kept there."_qs << true;
    QTest::newRow("a command")
        << u"$ quilt pop Removing patch kubuntu_01_fix.diff Restoring src/kamoso.cpp"_qs << false;
    QTest::newRow("a version and a path")
        << u"In debian/changelog change the version to 2.10-0ubuntu1 now."_qs << false;
    QTest::newRow("an address")
        << u"See https://bugs.example.org/1 and [http://example.org/] for it."_qs << false;
    QTest::newRow("a footer") << u"© Copyright 2010-2021, Ubuntu Developers, CC BY-SA 3.0."_qs
                              << false;
}

void TestUnderstandingCheck::prose()
{
    QFETCH(QString, sentence);
    QFETCH(bool, prose);
    // The rows have single blanks between words, so the split gives no empty words.
    QCOMPARE(isProse(sentence.split(u' ')), prose);
}

// A manual in two languages with commands between: no question asks a command, and a sentence
// is never the one of its language among three of the other.
void TestUnderstandingCheck::aMixedTextAsksProseInOneLanguageAChoice()
{
    const QList<Sentence> english = sentences(readAll(gpl));
    const QList<Sentence> russianOnes = sentences(readAll(russian));
    QString text;
    // Twelve rounds give twelve Russian sentences, four English ones and three commands, so a
    // stretch of the text mixes all three. The shorter list sets the number of rounds.
    for (qsizetype i = 0; i < std::min(english.size(), russianOnes.size()); ++i) {
        text += russianOnes.at(i).text + u' ';
        if (i % 3 == 0)
            text += english.at(i).text + u' ';
        if (i % 4 == 0)
            text += u"\n$ dpkg-buildpackage -us -uc --build=binary /tmp/build_dir\n"_qs;
    }
    int stood = 0;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // Each seed also moves the start by 97 characters, so the runs begin at different places,
        // from 97 to 1164 characters past the first quarter.
        const qint64 start = text.size() / 4 + 97 * seed;
        for (const Question& q : questions(text, start, start + 3000, {}, seed)) {
            QVERIFY2(isProse(q.choices.at(q.right).split(u' ')), qPrintable(q.choices.join(u'|')));
            // In a question with a gap the choices are single words, so prose is judged on the
            // sentence with the gap filled, and the language check below is left out.
            if (q.kind != Question::Kind::Stood) {
                const QString whole =
                    QString(q.sentence).replace(u"_____"_qs, q.choices.at(q.right));
                QVERIFY2(isProse(whole.split(u' ')), qPrintable(whole));
                continue;
            }
            ++stood;
            // Written mostly in Cyrillic letters, or mostly in Latin ones.
            auto cyrillic = [](const QString& c) {
                const auto of = [&](QChar::Script script) {
                    return std::count_if(c.begin(), c.end(),
                                         [&](QChar l) { return l.script() == script; });
                };
                // Digits, marks and blanks belong to neither script and do not count. "Он читал
                // GPL" has seven Cyrillic letters against three Latin ones and is Cyrillic; a tie
                // falls to the Latin side.
                return of(QChar::Script_Cyrillic) > of(QChar::Script_Latin);
            };
            const bool right = cyrillic(q.choices.at(q.right));
            for (const QString& c : q.choices) {
                QVERIFY2(isProse(c.split(u' ')), qPrintable(c));
                QVERIFY2(cyrillic(c) == right, qPrintable(q.choices.join(u'|')));
            }
        }
    }
    // The checks in the loop pass when no question comes at all. This asks for at least one
    // question of this kind per seed on average.
    QVERIFY(stood >= 12);
}

void TestUnderstandingCheck::aSeedFixesTheCheck()
{
    const QString text = readAll(gpl);
    const qint64 start = text.size() / 3;
    // Puts the sentences, the choices in their order and the place of the right one into one list,
    // so a mere change in the order of choices shows up as a difference.
    auto flat = [&](quint32 seed) {
        QStringList all;
        for (const Question& q : questions(text, start, start + 4000, {}, seed))
            all << q.sentence << q.choices << QString::number(q.right);
        return all;
    };
    QCOMPARE(flat(5), flat(5));
    QVERIFY(flat(5) != flat(6));
}

void TestUnderstandingCheck::sentencesAskedLatelyAreLeftOut()
{
    const QString text = readAll(russian);
    const qint64 start = 200;
    const qint64 end = 4200;
    QSet<QString> asked;
    for (quint32 seed = 1; seed <= 4; ++seed) {
        // The same stretch is asked about four times, and each check is given the keys of all the
        // checks before it.
        const QList<Question> qs = questions(text, start, end, asked, seed);
        for (const Question& q : qs) {
            QVERIFY2(!asked.contains(q.key), qPrintable(q.sentence + q.choices.join(u'|')));
            asked.insert(q.key);
        }
    }
    // A later check may come back empty once the stretch is used up, which the loop lets pass. The
    // total makes sure that at least two checks' worth of different sentences was asked.
    QVERIFY(asked.size() >= 2 * fewestQuestions);
}

void TestUnderstandingCheck::tooLittleShownMakesNoCheck_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    // Start and end are the same, so the run showed no character at all.
    QTest::newRow("nothing") << qint64(100) << qint64(100);
    QTest::newRow("a sentence or two") << qint64(1000) << qint64(1300);
}

void TestUnderstandingCheck::tooLittleShownMakesNoCheck()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QVERIFY(questions(readAll(gpl), start, end, {}, 1).isEmpty());
}

void TestUnderstandingCheck::suggestion_data()
{
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("suggested");
    QTest::newRow("no check yet") << QList<double>{} << 400 << 400;
    QTest::newRow("one good check") << QList<double>{1.0} << 400 << 400;
    // Two good checks in a row shorten the time by one step, 400 to 381, the same step that
    // IntervalStep::faster takes. A share of 0.8 is already good.
    QTest::newRow("two good checks") << QList<double>{0.8, 1.0} << 400 << 381;
    // A share of exactly 0.6 is not yet poor, so the time stays; 0.59 below lengthens it.
    QTest::newRow("good, then middling") << QList<double>{1.0, 0.6} << 400 << 400;
    QTest::newRow("middling, then good") << QList<double>{0.75, 1.0} << 400 << 400;
    // The newest check stands last in the list, and a poor one lengthens the time at once,
    // whatever came before it.
    QTest::newRow("a poor check") << QList<double>{1.0, 1.0, 0.4} << 400 << 420;
    QTest::newRow("poor then good") << QList<double>{0.2, 0.8} << 400 << 400;
    QTest::newRow("just under 60 %") << QList<double>{0.59} << 400 << 420;
    // The shares ask for a shorter time here and for a longer one in the next row, but the limits
    // of 10 and 5000 ms hold.
    QTest::newRow("the shortest time") << QList<double>{1.0, 1.0} << 10 << 10;
    QTest::newRow("the longest time") << QList<double>{0.0} << 5000 << 5000;
}

void TestUnderstandingCheck::suggestion()
{
    QFETCH(QList<double>, shares);
    QFETCH(int, ms);
    QFETCH(int, suggested);
    QCOMPARE(suggestedInterval(ms, shares, 10, 5000), suggested);
}

void TestUnderstandingCheck::effectiveSpeed()
{
    // Four right answers of five leave 300 * 4 / 5 = 240. The qualified name is needed because the
    // test method of the same name hides the function.
    QCOMPARE(UnderstandingCheck::effectiveSpeed(300.0, 4, 5), 240.0);
    QCOMPARE(UnderstandingCheck::effectiveSpeed(300.0, 0, 3), 0.0);
    // With no questions asked the result is 0, not a division by zero.
    QCOMPARE(UnderstandingCheck::effectiveSpeed(300.0, 0, 0), 0.0);
}

// Needs no display, as the main function it makes runs without a GUI application.
QTEST_GUILESS_MAIN(TestUnderstandingCheck)
#include "TestUnderstandingCheck.moc"
