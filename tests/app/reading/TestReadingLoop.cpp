// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "reading/ChunkRule.h"
#include "ui/DesignSizes.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <limits>

namespace {
// The field shows this one tick after the last chunk, so a text of k chunks takes k + 1 ticks to
// end.
const QString endNotice = QStringLiteral("Конец");

// What the field should show at each tick, by the chunk rule alone.
QStringList expectedFields(const QString& text, int n)
{
    // An empty text leaves this list empty, because the loop below never runs.
    QStringList fields;
    // The piece of a word that trim() cut off the end of one chunk; it is put in front of the next
    // one. A field can therefore be longer than n.
    QString carry;
    // Counts whole code points, not UTF-16 units, so a chunk border cannot split a surrogate pair.
    const QList<uint> chars = text.toUcs4();
    // Moves on by n whatever was carried: the carry has already been read and takes nothing from
    // the next piece.
    for (qsizetype at = 0; at < chars.size(); at += n) {
        const qsizetype len = std::min<qsizetype>(n, chars.size() - at);
        const QString raw = QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[at]), len);
        // With 55 characters and n = 20 the pieces start at 0, 20 and 40, and the last has 15
        // characters. With exactly 40 the piece at 20 is already the last, so no empty chunk
        // follows it.
        if (at + n >= chars.size()) { // nothing follows: the end is not cut back
            fields << ChunkRule::forField(carry + raw);
            break;
        }
        const TrimmedChunk out = ChunkRule::trim(raw, n, n);
        fields << ChunkRule::forField(carry + out.shown);
        carry = out.carry;
    }
    return fields;
}
} // namespace

// Follows a reading in the main window from the chosen text to the end notice. init() logs in and
// sets a long interval, a test then writes and chooses a file, and start() clicks Label9, which
// both starts and stops. Most tests call fx->tick() to move on by one chunk at a time; the first
// lets the real timer run. The expected fields are either written out or worked out by
// expectedFields(), which applies the chunk rule without the session. Stops, dialogs, the resume
// question, random placement and files without readable text are covered as well.
class TestReadingLoop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readsToTheEndByTheTimer();
    void theLastChunkStandsItsTimeBeforeTheNotice();
    void aWordBrokenAtTheEndIsShownWhole();
    void lineBreaksShowAsSpaces_data();
    void lineBreaksShowAsSpaces();
    void startAfterTheEndShowsTheNoticeAgain();
    void stopAndStartContinueWithTheNextChunk();
    void resumeOffer_data();
    void resumeOffer();
    void noResumeOfferForAnotherFile();
    void emptyFileEndsAtTheFirstTick();
    void fileThatCannotBeOpenedEndsAtTheFirstTick();
    void accidentalPlacementStaysInsideAndReturnsToTheCentre();
    void dialogPauseResumesWithoutCentring();
    void aSecondClickDuringThePanelAnimationIsIgnored();

private:
    // Label9 is a toggle: a call while the reading runs stops it.
    void start() { fx->click(fx->form->Label9); }
    Form1& form() { return *fx->form; }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestReadingLoop::init()
{
    // Each test gets a window of its own. The login has to come first, because Label9 and the
    // panels appear only after the name is entered.
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    // Long intervals keep the real timer out of the way of ticks run by hand.
    form().HScroll1->setValue(5000);
}

void TestReadingLoop::cleanup()
{
    fx.reset();
}

void TestReadingLoop::readsToTheEndByTheTimer()
{
    // 48 characters four times make 192, which at 20 a chunk is ten chunks, the last of 12
    // characters. With the notice that is eleven ticks.
    const QString text =
        QStringLiteral("Раз два три четыре пять, вышел зайчик погулять. ").repeated(4);
    fx->writeText("hare.txt", text.toUtf8());
    fx->chooseText("hare.txt");
    // Replaces the long interval from init(), as this test needs the real timer to fire.
    form().HScroll1->setValue(10);
    form().HScroll2->setValue(20);
    // Qt calls slots in the order they were connected. The session connected its own first, so the
    // lambda below finds the field already updated by the same tick.
    QStringList shown;
    // The session's own timer, found by its name: each tick, the end's too.
    connect(form().session.findChild<QTimer*>("Timer1"), &QTimer::timeout, this,
            [&] { shown << form().Text1->text(); });
    // The timers run for real; on a slow machine a banner could come before the end.
    form().st.bannerDue = std::numeric_limits<int>::max();
    start();
    QVERIFY(form().session.isRunning());
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Остановить считывание"));
    QTRY_VERIFY_WITH_TIMEOUT(form().session.ended(), 5000);

    // The lists must match in length too: a tick after the end would leave a second notice in the
    // recorded list.
    QStringList expected = expectedFields(text, 20);
    expected << endNotice;
    QCOMPARE(shown, expected);
    QCOMPARE(form().Text1->text(), endNotice);
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Timer2->isActive());
    // The end lets go of the text and closes its file, so reading again takes a new choice of
    // file.
    QVERIFY(!form().session.hasText());
    QVERIFY(!form().session.textFile().isOpen());
    QCOMPARE(form().st.lastFileName, std::optional<QString>(QString()));
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Начать считывание"));
    QVERIFY(form().Label7->isEnabled());
}

void TestReadingLoop::lineBreaksShowAsSpaces_data()
{
    // The rows differ in how whitespace meets the chunk borders: single line feeds after verses,
    // line feeds after very short words, and runs of CR LF with tabs.
    QTest::addColumn<QString>("text");
    QTest::newRow("a poem, a line each")
        << QStringLiteral("Буря мглою небо кроет,\nВихри снежные крутя;\nТо, как зверь, она "
                          "завоет,\nТо заплачет, как дитя,\nТо по кровле обветшалой\nВдруг "
                          "соломой зашумит,\nТо, как путник запоздалый,\nК нам в окошко "
                          "застучит.\n");
    QTest::newRow("a list, a name a line")
        << QStringLiteral("Иванов\nПетров\nСидоров\nКащеев\nСмирнов\nКузнецов\nПопов\n"
                          "Васильев\nСоколов\nМихайлов\nНовиков\nФёдоров\n");
    // The blank line followed by a tab is five whitespace characters in a row. They count towards
    // the chunk size but must not show up as a word or a line.
    QTest::newRow("prose with CR LF and tabs")
        << QStringLiteral("\tВсе счастливые семьи похожи друг на друга, каждая\r\n"
                          "несчастливая семья несчастлива по-своему.\r\n\r\n\tВсё "
                          "смешалось в доме\r\nОблонских. Жена узнала, что муж был в связи\r\n"
                          "с бывшею в их доме француженкою-гувернанткой.\r\n");
}

// Every word of each chunk is in the field, on its one line.
void TestReadingLoop::lineBreaksShowAsSpaces()
{
    QFETCH(QString, text);
    fx->writeText("lines.txt", text.toUtf8());
    fx->chooseText("lines.txt");
    // Takes the chunk size the window starts with, so the test does not depend on a particular
    // value.
    const int n = form().HScroll2->value();
    const QStringList expected = expectedFields(text, n);
    start();
    // Follows the carry a second time, beside expectedFields(), to check the words against the raw
    // text and not only against forField().
    QString carry;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        fx->tick();
        const QString field = form().Text1->text();
        COMPARE_TEXT(field, expected[i]);
        // A line break in the field would start a second block of the document.
        QCOMPARE(form().Text1->document()->blockCount(), 1);
        const qsizetype len = std::min<qsizetype>(n, chars.size() - i * n);
        const QString raw =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[i * n]), len);
        const bool last = i + 1 == expected.size(); // the end is shown as it stands
        // The last piece is trimmed as well, but its shown part goes unused: the loop below takes
        // raw whole in that case.
        const TrimmedChunk chunk = ChunkRule::trim(raw, n, n);
        // Each word must stand alone between blanks. If a line break were dropped instead of
        // replaced, "Иванов" and "Петров" would run together and neither would be found.
        for (const QString& word : (carry + (last ? raw : chunk.shown))
                                       .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            QVERIFY2(field.split(' ').contains(word), qPrintable(word));
        carry = chunk.carry;
    }
    fx->tick();
    QCOMPARE(form().Text1->text(), endNotice);
    // The length counts every character of the file, line breaks included.
    QCOMPARE(form().session.length(), qint64(chars.size()));
}

void TestReadingLoop::theLastChunkStandsItsTimeBeforeTheNotice()
{
    // The end cannot be cut back to a blank: nothing follows to carry the rest into.
    fx->writeText("short.txt", "one two three four five six seven eight nine ten eleven");
    fx->chooseText("short.txt");
    start();
    fx->tick();
    // The text has 55 characters. The field ends with the blank after "nine", the 45th, and the
    // ten left over come at the next tick.
    QCOMPARE(form().Text1->text(), QStringLiteral("one two three four five six seven eight nine "));
    fx->tick();
    QCOMPARE(form().Text1->text(), QStringLiteral("ten eleven"));
    // All is read, yet the session must still run: the notice has a tick of its own, so the last
    // words stay up for a full interval.
    QVERIFY(form().session.isRunning());
    QVERIFY(!form().session.ended());
    QCOMPARE(form().session.percentRead(), 100.0); // N counted for every chunk would pass the whole
    QCOMPARE(form().Label3->caption(), QStringLiteral("100  %"));
    fx->tick();
    QCOMPARE(form().Text1->text(), endNotice);
    QVERIFY(form().session.ended());
    QCOMPARE(form().session.percentRead(), 100.0);
    QCOMPARE(form().Label3->caption(), QStringLiteral("100  %"));
}

void TestReadingLoop::aWordBrokenAtTheEndIsShownWhole()
{
    // 44 characters, then a word the chunk rule would cut and carry; it ends the text.
    const QString head = QStringLiteral("Мой дядя самых честных правил, когда не в ");
    fx->writeText("onegin.txt", (head + QStringLiteral("шутку занемог")).toUtf8());
    fx->chooseText("onegin.txt");
    start();
    fx->tick();
    // Whatever the first piece took of the next word is held back, so the field ends at the blank.
    QCOMPARE(form().Text1->text(), head);
    fx->tick();
    // The carried start of the word is joined to the rest. As this is the last piece it is not
    // trimmed, or the final word would be held back with no chunk left to show it.
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("шутку занемог"));
    fx->tick();
    QCOMPARE(form().Text1->text(), endNotice);
}

void TestReadingLoop::startAfterTheEndShowsTheNoticeAgain()
{
    fx->writeText("tiny.txt", "tiny ");
    fx->chooseText("tiny.txt");
    start();
    // The five characters fit in one chunk: the first tick shows them, the second brings the
    // notice.
    fx->tick(2);
    QVERIFY(form().session.ended());
    // Emptied by hand, so that the notice seen next can only come from the second start.
    form().Text1->setText(QString());
    start();
    QCOMPARE(form().Text1->text(), endNotice);
    QVERIFY(!form().session.isRunning());
    // The casts give the list one element type, as the three pointers are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(form().Frame1), static_cast<QWidget*>(form().Label9),
                       static_cast<QWidget*>(form().Label7)})
        QVERIFY(w->isVisible());
    fx->tick(); // a stray tick reads nothing: the text must be chosen again
    QCOMPARE(form().Text1->text(), endNotice);
}

void TestReadingLoop::stopAndStartContinueWithTheNextChunk()
{
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa "
                                        "lambda mu nu xi omicron pi rho sigma tau upsilon ");
    fx->writeText("greek.txt", text.toUtf8());
    fx->chooseText("greek.txt");
    // The chunk size must be set before the start and equal the 15 given to expectedFields().
    form().HScroll2->setValue(15);
    const QStringList expected = expectedFields(text, 15);
    start();
    fx->tick(2);
    QCOMPARE(form().Text1->text(), expected[1]);
    start(); // stop
    QVERIFY(!form().session.isRunning());
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Начать считывание"));
    start();
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().Text1->text(), QString()); // emptied: the next chunk comes at the next tick
    fx->tick();
    // The third field and not the second again: a stop neither repeats nor skips a chunk, and any
    // piece of a word carried from before the stop must survive it.
    QCOMPARE(form().Text1->text(), expected[2]);
}

void TestReadingLoop::resumeOffer_data()
{
    QTest::addColumn<double>("savedPercent");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<double>("percentAtStart");

    // 200 characters: "0123456789" twenty times, with blanks at every tenth.
    QTest::newRow("half, Yes") << 50.0 << int(Platform::AnswerYes) << "Прочитано 50  %"
                               << "012345678 012345678 012345678 012345678 " << 50.0;
    // The text repeats every ten characters, so character 100 and character 0 give the same field.
    // Only the percentage at the start tells this row from the one above.
    QTest::newRow("half, No") << 50.0 << int(Platform::AnswerNo) << "Прочитано 50  %"
                              << "012345678 012345678 012345678 012345678 " << 0.0;
    // 1 percent of 200 is 2 characters, so the reading goes on at the digit 2 and the first field
    // is two characters shorter.
    QTest::newRow("1 percent or less is told in characters")
        << 1.0 << int(Platform::AnswerYes) << "Прочитано 2  знаков"
        << "2345678 012345678 012345678 012345678 " << 1.0;
    // 0.6 percent of 200 is 1.2, taken as one whole character. The percentage stays the saved 0.6
    // and does not become the 0.5 that one character would give.
    QTest::newRow("a fraction of a percent")
        << 0.6 << int(Platform::AnswerYes) << "Прочитано 1  знаков"
        << "12345678 012345678 012345678 012345678 " << 0.6;
}

void TestReadingLoop::resumeOffer()
{
    QFETCH(double, savedPercent);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, firstField);
    QFETCH(double, percentAtStart);

    fx->writeText("Book.txt", QByteArray("012345678 ").repeated(20));
    // The saved name must match the chosen file, or the question is not asked at all.
    form().st.savedFileName = "Book.txt";
    form().st.savedPercent = savedPercent;
    fx->chooseText("Book.txt");
    // Queued before the start, because the question comes up inside the click and takes its answer
    // from this queue.
    fx->platform.answers.enqueue(Platform::Answer(answer));
    start();
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].title, title);
    COMPARE_TEXT(fx->platform.boxes[0].text,
                 QStringLiteral("Продолжить чтение файла  <<  Book  >>  ?"));
    QCOMPARE(fx->platform.boxes[0].style, Platform::YesNoQuestion);
    QVERIFY(form().reading.resumeAsked());
    // The place is already set before the first tick, so the percentage can be checked with
    // nothing shown yet.
    QCOMPARE(form().session.percentRead(), percentAtStart);
    fx->tick();
    QCOMPARE(form().Text1->text(), firstField);

    // Once a run: stopping, choosing the file again and starting asks nothing more.
    start();
    fx->chooseText("Book.txt");
    start();
    QCOMPARE(fx->platform.boxes.size(), 1);
}

void TestReadingLoop::noResumeOfferForAnotherFile()
{
    // Ignoring case would match this file with the saved name, and the question would be asked.
    fx->writeText("a.txt", "some text ");
    fx->writeText("a.TXT.txt", "some text ");
    form().st.savedFileName = "A.txt"; // names are compared exactly
    // A saved place above zero, so that the name is what rules the offer out.
    form().st.savedPercent = 10;
    fx->chooseText("a.txt");
    start();
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY(!form().reading.resumeAsked());
}

void TestReadingLoop::emptyFileEndsAtTheFirstTick()
{
    fx->writeText("empty.txt", "");
    fx->chooseText("empty.txt");
    COMPARE_TEXT(form().windowTitle(), QStringLiteral("Velorn   >>>>   empty   >>>>   0 Б"));
    start();
    // There is no chunk to show, so the first tick goes straight to the notice.
    fx->tick();
    QCOMPARE(form().Text1->text(), endNotice);
    // An empty text counts as 0 percent even at its end; there is no whole to take a share of.
    QCOMPARE(form().session.percentRead(), 0.0);
    QCOMPARE(form().Label3->caption(), QStringLiteral("0  %"));
}

void TestReadingLoop::fileThatCannotBeOpenedEndsAtTheFirstTick()
{
    const QString path = fx->writeText("gone.txt", "here a moment ago ");
    // The folder is listed while the file still exists. Removed any earlier, it would not be in
    // the list to choose from.
    form().chooser.setFolder(fx->texts.path());
    QFile::remove(path);
    fx->chooseText("gone.txt"); // still listed, but cannot be opened any more
    // A file that failed to open still counts as a chosen text, so the reading can start and the
    // first tick ends it.
    QVERIFY(form().session.hasText());
    QVERIFY(!form().session.textFile().isOpen());
    start();
    QVERIFY(form().session.isRunning());
    fx->tick();
    QCOMPARE(form().Text1->text(), endNotice);
    QVERIFY(form().session.ended());
}

void TestReadingLoop::accidentalPlacementStaysInsideAndReturnsToTheCentre()
{
    // 440 characters, while three ticks at 30 use up 90, so the end does not come in the middle of
    // the test.
    fx->writeText("jump.txt", QByteArray("jump about ").repeated(40));
    fx->chooseText("jump.txt");
    // Switches to random placement, which also sets the chunk size to 30.
    fx->click(form().Label7);
    QVERIFY(form().session.isRandom());
    QCOMPARE(form().HScroll2->value(), 30);
    start();
    QVERIFY(form().Label9->isHidden()); // only the field remains
    const double sx = form().st.scaleX;
    const double sy = form().st.scaleY;
    // Taken in pairs, top first and then left: the near corner, the far corner, and an uneven pair
    // that would fail if the two were swapped.
    const QList<double> draws = {0.0, 0.0, 0.999999, 0.999999, 0.25, 0.75};
    for (double r : draws)
        fx->platform.randoms.enqueue(r);
    for (int i = 0; i < draws.size() / 2; ++i) {
        // Noted before the tick, so the check below counts the reseeding of this tick alone.
        const int reseeds = fx->platform.reseeds;
        fx->tick();
        QCOMPARE(fx->platform.reseeds, reseeds + 2); // reseeded before each draw
        const QRectF r = TwipGeometry::rect(form().Text1);
        // The room for the top edge is the scaled area less the field's own height. Even a draw of
        // 0.999999 then keeps the bottom edge inside; the width works the same way.
        const double height = DesignSizes::accidentalHeight * sy - r.height();
        const double width = DesignSizes::accidentalWidth * sx - r.width();
        QVERIFY(r.top() >= 0 && r.top() <= height);
        QVERIFY(r.left() >= 0 && r.left() <= width);
        const double top = height * draws[2 * i];
        const double left = width * draws[2 * i + 1];
        // The position passes through single precision. QCOMPARE is strict enough on doubles to
        // notice, so the expected value is rounded the same way.
        QCOMPARE(r.top(), double(float(top)));
        QCOMPARE(r.left(), double(float(left)));
    }
    fx->click(form().surface); // shows everything and stops the reading
    QVERIFY(!form().session.isRunning());
    const QRectF r = TwipGeometry::rect(form().Text1);
    // Half the line height above the middle, so that the single line itself is centred.
    QCOMPARE(r.top(),
             double(float(sy * (DesignSizes::centreMiddle - DesignSizes::lineHeight / 2.0))));
    QCOMPARE(r.left(), double(float(sx * DesignSizes::fieldLeft)));
}

void TestReadingLoop::dialogPauseResumesWithoutCentring()
{
    fx->writeText("pause.txt", QByteArray("wait for me ").repeated(20));
    fx->chooseText("pause.txt");
    start();
    fx->tick();
    fx->click(form().Frame6); // the colour panel: opening it pauses the reading ...
    start();                  // ... and it goes on with the panel open
    QVERIFY(form().session.isRunning());
    const QString shown = form().Text1->text();
    auto pick = ScriptedPlatform::Pick::cancel();
    // These checks have to run while the dialog is open, since the reading is expected to go on as
    // soon as it closes.
    pick.whileOpen = [&] {
        QVERIFY(!form().session.isRunning());
        COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Начать считывание"));
        QCOMPARE(form().Text1->text(), shown);
    };
    fx->platform.picks.enqueue(pick);
    fx->clickItem(form().List2, 0);
    // An empty queue proves that the dialog was really opened; otherwise the checks inside it
    // might never have run.
    QVERIFY(fx->platform.picks.isEmpty());
    QVERIFY(form().session.isRunning());
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Остановить считывание"));
    QCOMPARE(form().Text1->text(), shown);
    // The hold taken for the dialog must be gone, or it would keep counting as a reason to pause.
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Picker));
    // Without a running reading, the end of the dialog starts nothing.
    start();
    // The reading has just been stopped by hand, so closing this dialog has nothing to resume.
    fx->platform.picks.enqueue(ScriptedPlatform::Pick::cancel());
    fx->clickItem(form().List2, 0);
    QVERIFY(!form().session.isRunning());
}

void TestReadingLoop::aSecondClickDuringThePanelAnimationIsIgnored()
{
    fx->writeText("a.txt", QByteArray("click twice ").repeated(20));
    fx->chooseText("a.txt"); // the file panel is open: the start closes it, the stop reopens it
    start();
    QVERIFY(form().session.isRunning());
    // Raised only after the first start, so that just the opening panel is slow enough for a click
    // to land in it.
    form().st.animationDelay = 20;
    bool clickedInside = false;
    // Fires when the event loop next turns, which is while the outer start() below is still
    // opening the panel.
    QTimer::singleShot(0, this, [&] {
        // A height below the limit shows that the panel was still on its way when the click came.
        // Without this the test could pass with a click that arrived too late.
        clickedInside = TwipGeometry::height(form().Frame3) < 4000 * form().st.scaleY;
        start();
    });
    start(); // stop; a second click lands while the panel opens step by step
    QVERIFY(clickedInside);
    // Had the inner click counted, it would have started the reading again after the stop.
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().session.isRunning());
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Начать считывание"));
}

QTEST_MAIN(TestReadingLoop)
#include "TestReadingLoop.moc"
