// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedPlatform.h"

#include "app/UnderstandingWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using UnderstandingCheck::Question;

namespace {
// Builds three questions whose right choice moves along with the question: index 0, then 1, then
// 2. Keys 1, 2 and 3 in turn are therefore all right, and the same key pressed three times is
// right just once. Only the middle question has a sentence. The keys "0", "1" and "2" let a test
// recognise the questions in the checked signal.
QList<Question> threeQuestions()
{
    QList<Question> qs;
    for (int i = 0; i < 3; ++i) {
        Question q;
        q.kind = i == 1 ? Question::Kind::MissingWord : Question::Kind::Stood;
        q.sentence = i == 1 ? QStringLiteral("The old _____ stood by the river.") : QString();
        q.choices = {QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i),
                     QStringLiteral("c%1").arg(i), QStringLiteral("d%1").arg(i)};
        q.right = i; // the first, the second, the third
        q.key = QString::number(i);
        qs.append(q);
    }
    return qs;
}

// Gives the window the figures of a finished run. With them the tests expect 400 ms as the
// interval to keep and 100 words a minute of effective speed for each right answer. The list holds
// the results of earlier checks and is empty for a first check.
UnderstandingWindow::Run run(QList<double> before = {})
{
    return {300, 300.0, 400, 10, 5000, std::move(before)};
}
} // namespace

// Drives UnderstandingWindow with made-up questions and watches what it shows and signals. A test
// builds the window, calls FormLoad(), answers by key, click or Answer(), and lets the event loop
// turn with settle() so that the next question can come up. The results are read from the labels
// and from two signals: checked, sent once at the end, and intervalChosen, sent when another
// interval is taken. The time an answer stays on show is a static value that all the tests share.
class TestUnderstandingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no time to wait, a single settle() is enough to get from an answer to the next
    // question.
    void initTestCase() { UnderstandingWindow::answerShownMs = 0; }
    void init();
    void cleanup();
    void keysAnswerAndTheEndTellsTheScore_data();
    void keysAnswerAndTheEndTellsTheScore();
    void clicksAnswerAndEscapeAtTheEndKeepsTheTime();
    void escapeBeforeTheEndKeepsNothing();
    void noQuestionsSayWhy_data();
    void noQuestionsSayWhy();
    void everyControlIsNamed();
    void aLongChoiceWrapsWithinTheWindow();
    void anAnswerShowsTheRightOneAndAWrongOneTaken();

private:
    void press(int key) { QTest::keyClick(window, Qt::Key(key)); }
    // Runs the event loop for a moment; without it the step to the next question would not have
    // happened when the following key arrives.
    void settle() { QTest::qWait(1); }
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<ScriptedPlatform> platform;
    // Turns null by itself when the window is deleted, so a test can ask whether it still exists
    // and cleanup() never deletes it twice.
    QPointer<UnderstandingWindow> window;
};

void TestUnderstandingWindow::init()
{
    owner = std::make_unique<QWidget>();
    platform = std::make_unique<ScriptedPlatform>();
}

void TestUnderstandingWindow::cleanup()
{
    // The window goes first, as it was built on the owner and the platform. When it is already
    // gone this deletes null, which does nothing.
    delete window;
    owner.reset();
    platform.reset();
}

void TestUnderstandingWindow::keysAnswerAndTheEndTellsTheScore_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("suggested");
    // 381 is 400 / 1.05, rounded from 380.95. The faster interval is expected here because an
    // earlier check, at 0.8, went well too.
    QTest::newRow("all right after a good check")
        << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_3} << QList<double>{0.8} << "3 of 3" << 381;
    // The same full score without an earlier check leaves the interval at 400.
    QTest::newRow("all right, the first check")
        << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_3} << QList<double>{} << "3 of 3" << 400;
    // Key 4 is wrong for the third question, whose right choice is the third. Two of three neither
    // shortens nor lengthens the interval, even after a perfect earlier check.
    QTest::newRow("two right") << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_4} << QList<double>{1.0}
                               << "2 of 3" << 400;
    // Only key 2 is right here: the first question wants key 1 and the last wants key 3. The
    // expected 420 is 400 * 1.05, a slower pace.
    QTest::newRow("one right") << QList<int>{Qt::Key_4, Qt::Key_2, Qt::Key_1} << QList<double>{1.0}
                               << "1 of 3" << 420;
}

void TestUnderstandingWindow::keysAnswerAndTheEndTellsTheScore()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<double>, before);
    QFETCH(QString, score);
    QFETCH(int, suggested);
    window = new UnderstandingWindow(*owner, *platform, threeQuestions(), run(before));
    // Both spies are attached before the first answer, since a spy records only what is sent after
    // it was made.
    QSignalSpy checked(window, &UnderstandingWindow::checked);
    QSignalSpy chosen(window, &UnderstandingWindow::intervalChosen);
    window->FormLoad();
    window->show();
    QCOMPARE(window->Label1->text(), QStringLiteral("Question 1 of 3"));
    QCOMPARE(window->Choices[0]->text(), QStringLiteral("1. a0"));
    QCOMPARE(window->Choices[3]->text(), QStringLiteral("4. d0"));
    for (int i = 0; i < 3; ++i) {
        press(keys[i]);
        // The right one is shown, the others greyed, and a key more counts nothing.
        QVERIFY(window->Choices[i]->isEnabled());
        // The neighbour of the right choice is a wrong one in each round: 1, 2 and 3 for the
        // questions 0, 1 and 2.
        QCOMPARE(window->Choices[(i + 1) % 4]->isEnabled(), false);
        // Pressed while the answer is still on show. If it were taken for the next question it
        // would be wrong there, as key 1 is right only for the first, and the score at the end
        // would not match.
        press(Qt::Key_1);
        settle();
    }
    QVERIFY(window->atEnd());
    QCOMPARE(checked.size(), 1);
    // The score starts with a single digit, so "2 of 3" gives 2.
    const int right = score.left(1).toInt();
    QCOMPARE(checked[0][0].toInt(), 3);
    QCOMPARE(checked[0][1].toInt(), right);
    QCOMPARE(checked[0][2].toStringList(), (QStringList{"0", "1", "2"}));
    QVERIFY2(window->Label1->text().startsWith(score), qPrintable(window->Label1->text()));
    // The speed is scaled by the share of right answers: 3 of 3 gives 300, 1 of 3 gives 100.
    QCOMPARE(window->Label2->text(),
             QStringLiteral("Effective speed: %1 words a minute").arg(100 * right));
    QCOMPARE(window->suggested(), suggested);
    QVERIFY(window->Label3->text().contains(QString::number(suggested)));
    // Return takes the suggested interval and closes the window. The signal is expected only if
    // the suggestion differs from the present 400, so two of the four rows expect none.
    press(Qt::Key_Return);
    QVERIFY(!window->isVisible());
    QCOMPARE(chosen.size(), suggested == 400 ? 0 : 1);
    if (!chosen.isEmpty())
        QCOMPARE(chosen[0][0].toInt(), suggested);
}

void TestUnderstandingWindow::clicksAnswerAndEscapeAtTheEndKeepsTheTime()
{
    window = new UnderstandingWindow(*owner, *platform, threeQuestions(), run({1.0}));
    QSignalSpy checked(window, &UnderstandingWindow::checked);
    QSignalSpy chosen(window, &UnderstandingWindow::intervalChosen);
    window->FormLoad();
    window->show();
    for (int i = 0; i < 3; ++i) {
        // Choice i is the right one for question i, so all three clicks score and the suggestion
        // becomes 381.
        QTest::mouseClick(window->Choices[i], Qt::LeftButton);
        settle();
    }
    QCOMPARE(checked.size(), 1);
    QCOMPARE(window->suggested(), 381);
    QCOMPARE(window->Command2->text(), QStringLiteral("Keep 400 ms"));
    // The check itself has been reported by now; Escape only declines the new interval, so
    // intervalChosen stays silent.
    press(Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(chosen.size(), 0);
}

void TestUnderstandingWindow::escapeBeforeTheEndKeepsNothing()
{
    window = new UnderstandingWindow(*owner, *platform, threeQuestions(), run());
    QSignalSpy checked(window, &UnderstandingWindow::checked);
    QSignalSpy chosen(window, &UnderstandingWindow::intervalChosen);
    window->FormLoad();
    window->show();
    // One answer of three is in when Escape comes, and a part of a check must not be reported.
    press(Qt::Key_1);
    settle();
    press(Qt::Key_Escape);
    settle();
    // Either outcome will do: the window may have deleted itself, which empties the pointer, or
    // just be hidden.
    QVERIFY(!window || !window->isVisible());
    QCOMPARE(checked.size(), 0);
    QCOMPARE(chosen.size(), 0);
}

void TestUnderstandingWindow::noQuestionsSayWhy_data()
{
    // The column type has to be the very type that QFETCH names later, hence the qint64 casts in
    // the rows.
    QTest::addColumn<qint64>("words");
    QTest::addColumn<QString>("why");
    QTest::newRow("a short run") << qint64(42)
                                 << "This run showed 42 words: a check needs 100 words or more.";
    // 300 words are above the 100 needed, so the reason given must be the missing questions and
    // not the length.
    QTest::newRow("few whole sentences")
        << qint64(300) << "This run showed too few whole sentences to ask about.";
}

void TestUnderstandingWindow::noQuestionsSayWhy()
{
    QFETCH(qint64, words);
    QFETCH(QString, why);
    UnderstandingWindow::Run r = run();
    r.words = words;
    // The list of questions is empty in both rows; only the word count decides which reason is
    // shown.
    window = new UnderstandingWindow(*owner, *platform, {}, r);
    QSignalSpy checked(window, &UnderstandingWindow::checked);
    window->FormLoad();
    window->show();
    QCOMPARE(window->Label1->text(), why);
    QVERIFY(window->Choices[0]->isHidden());
    // Neither a choice key nor Return may produce a result when nothing was asked.
    press(Qt::Key_1);
    press(Qt::Key_Return);
    QCOMPARE(checked.size(), 0);
    press(Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestUnderstandingWindow::everyControlIsNamed()
{
    window = new UnderstandingWindow(*owner, *platform, threeQuestions(), run());
    window->FormLoad();
    for (QPushButton* b : window->Choices)
        QVERIFY(!b->accessibleName().isEmpty());
    for (int i = 0; i < 3; ++i) {
        // The buttons for the end are checked once all three questions are answered; whether the
        // answers are right does not matter here.
        window->Answer(0);
        settle();
    }
    QCOMPARE(window->Command1->accessibleName(), QStringLiteral("Take it"));
    QCOMPARE(window->Command2->accessibleName(), QStringLiteral("Keep 400 ms"));
}

void TestUnderstandingWindow::aLongChoiceWrapsWithinTheWindow()
{
    QList<Question> qs = threeQuestions();
    // Sixty words with the last blank trimmed make 299 characters, far too many for one line of
    // the window.
    const QString longest = QStringLiteral("word ").repeated(60).trimmed();
    qs[0].choices[2] = longest;
    window = new UnderstandingWindow(*owner, *platform, qs, run());
    // Shown before FormLoad() here, so the window must find its size for the long text while
    // already on screen.
    window->show();
    window->FormLoad();
    settle();
    QPushButton* wide = window->Choices[2];
    QCOMPARE(wide->text(), "3. " + longest); // whole, for the keys and a screen reader
    QVERIFY(window->width() <= UnderstandingWindow::maximumWidth);
    // A fixed border, as the other windows have.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // right() is the last column inside the button, so it must be smaller than the width, not
    // equal to it.
    QVERIFY(wide->geometry().right() < window->width());
    // Its lines stand one under another, every choice as high as its own text.
    QVERIFY2(
        wide->height() >= 3 * window->Choices[0]->height() - 20,
        qPrintable(QStringLiteral("%1 %2").arg(wide->height()).arg(window->Choices[0]->height())));
    QCOMPARE(window->Choices[1]->height(), window->Choices[0]->height());
    // No room is left over under the last choice.
    QVERIFY(window->height() - window->Choices[3]->geometry().bottom() < 40);
}

void TestUnderstandingWindow::anAnswerShowsTheRightOneAndAWrongOneTaken()
{
    // Remembered to be put back at the end: the value is static, and the other tests count on the
    // 0 from initTestCase().
    const int shown = UnderstandingWindow::answerShownMs;
    UnderstandingWindow::answerShownMs = 60000; // long enough to look at
    window = new UnderstandingWindow(*owner, *platform, threeQuestions(), run());
    window->show();
    window->FormLoad();
    // Space, pressed again after the stop that opened the window, answers nothing.
    QVERIFY(window->Choices[0]->hasFocus() || !window->isActiveWindow());
    QTest::keyClick(window->Choices[0], Qt::Key_Space);
    QVERIFY(window->Choices[3]->isEnabled() && !window->Choices[0]->font().bold());
    press(Qt::Key_3); // the first is right
    // A reference, so the checks below see the buttons as they are after each key.
    const auto& c = window->Choices;
    QVERIFY(c[0]->isEnabled() && c[0]->font().bold() && !c[0]->font().strikeOut());
    // Choice 2 is the wrong one just taken: greyed like the rest, but the only one struck out.
    QVERIFY(!c[2]->isEnabled() && c[2]->font().strikeOut());
    QVERIFY(!c[1]->font().strikeOut() && !c[3]->font().strikeOut());
    press(Qt::Key_1); // too late: the answer stands
    QVERIFY(c[2]->font().strikeOut());
    // The 60 seconds have not run out, so the first question still stands.
    QCOMPARE(window->Label1->text(), QStringLiteral("Question 1 of 3"));
    UnderstandingWindow::answerShownMs = shown;
}

QTEST_MAIN(TestUnderstandingWindow)
#include "TestUnderstandingWindow.moc"
