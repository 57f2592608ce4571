// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "core/Texts.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Counts the paint events of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// A text whose count takes long, on the scripted desktop: the count is held on its thread until
// the test lets it go, so the progress dialog, its Cancel and a new choice meanwhile are seen
// without any timing.
class TestOpeningProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void progressWhileCountingThenOpened_data();
    void progressWhileCountingThenOpened();
    void cancelEndsAsAFailedOpen();
    void anotherFileChosenWhileCounting();
    void aDialogOverTheWindowTakesItsKeys();

private:
    Form1& form() { return *fx->form; }
    // Every count from now on waits at its first piece until release is set.
    void countSlowly()
    {
        form().opening.eachCountedPiece = [this] {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }

    std::unique_ptr<MainWindowFixture> fx;
    std::atomic<bool> release{false};
    const QByteArray slowText = QByteArray("slowly counted words ").repeated(5000);
};

void TestOpeningProgress::init()
{
    release = false;
    fx = std::make_unique<MainWindowFixture>();
    fx->writeText("a quick one.txt", "read me ");
    fx->writeText("b slow one.txt", slowText);
    fx->writeText("c next one.txt", "the next text ");
}

void TestOpeningProgress::cleanup()
{
    release = true;
    fx.reset();
}

void TestOpeningProgress::progressWhileCountingThenOpened_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

// The dialog comes with the texts of the language chosen; events flow meanwhile, the window
// repaints, and a click on the start command waits for the count to end.
void TestOpeningProgress::progressWhileCountingThenOpened()
{
    QFETCH(bool, english);
    fx->logIn("Anna", english);
    fx->chooseText("a quick one.txt");
    countSlowly();
    Paints paints(&form());
    int ticksSeen = 0;
    bool startClicked = false;
    fx->platform.whileProgressOpen = [&] {
        if (++ticksSeen == 1) {
            form().update();
            return;
        }
        if (!startClicked) {
            startClicked = true;
            fx->click(form().Label9);
            QVERIFY(!form().session.isRunning()); // held until the text is open
        }
        if (paints.count > 0)
            release = true;
    };
    fx->chooseText("b slow one.txt");

    QCOMPARE(fx->platform.progresses.size(), 1);
    const auto& shown = fx->platform.progresses.first();
    COMPARE_TEXT(shown.text, Texts::countingCharacters.translated());
    COMPARE_TEXT(shown.cancelText, Texts::cancelOpening.translated());
    COMPARE_TEXT(shown.title, Texts::openingTitle.translated());
    COMPARE_TEXT(shown.title, english ? QString("Opening the text") : QString("Открытие текста"));
    QCOMPARE(shown.owner, &form());
    QVERIFY(!shown.open);
    QVERIFY(shown.values.size() >= 2);
    for (const int v : shown.values)
        QVERIFY(v >= 0 && v <= Platform::Progress::steps);
    QVERIFY(paints.count > 0);

    QVERIFY(form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), slowText.size());
    QVERIFY(form().windowTitle().contains("b slow one"));
    QVERIFY(!form().session.isRunning());
    QCoreApplication::processEvents(); // the held click arrives now
    QVERIFY(form().session.isRunning());
    fx->tick();
    QVERIFY(QString(slowText).startsWith(form().Text1->text().trimmed()));
}

// Cancel leaves what a file that cannot be opened leaves: the text before is gone, the chosen
// one is not open, and the first tick shows the end notice.
void TestOpeningProgress::cancelEndsAsAFailedOpen()
{
    fx->logIn();
    fx->chooseText("a quick one.txt");
    QVERIFY(form().session.textFile().isOpen());
    countSlowly();
    fx->platform.whileProgressOpen = [&] {
        fx->platform.progressCancel = true;
        release = true;
    };
    fx->chooseText("b slow one.txt");
    QCOMPARE(fx->platform.progresses.size(), 1);
    QVERIFY(!fx->platform.progresses.first().open);
    QVERIFY(!form().session.textFile().isOpen());
    QVERIFY(form().session.hasText());
    QCOMPARE(form().session.length(), qint64(0));
    QCOMPARE(form().st.lastFileName, std::optional<QString>("b slow one.txt"));
    QVERIFY(form().windowTitle().endsWith("0 Б"));
    QVERIFY(fx->platform.boxes.isEmpty());
    fx->click(form().Label9);
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("Конец"));
}

// A key in the file list while a text is counted gives that text up and opens the next one.
void TestOpeningProgress::anotherFileChosenWhileCounting()
{
    fx->logIn();
    fx->chooseText("a quick one.txt");
    countSlowly();
    QTimer::singleShot(0, &form(), [&] {
        QTest::keyClick(form().File1, Qt::Key_Down);
        release = true;
    });
    fx->chooseText("b slow one.txt");
    QCOMPARE(form().chooser.selectedFileName(), QString("c next one.txt"));
    QCOMPARE(form().st.lastFileName, std::optional<QString>("c next one.txt"));
    QVERIFY(form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), qint64(QByteArray("the next text ").size()));
    QVERIFY(form().windowTitle().contains("c next one"));
}

// The main window's input waits while a text is counted, but a dialog over it (the desktop's
// progress dialog, whose Escape is a shortcut of its own) still takes its keys.
void TestOpeningProgress::aDialogOverTheWindowTakesItsKeys()
{
    fx->logIn();
    std::atomic<bool> counting{false};
    form().opening.eachCountedPiece = [&] {
        counting = true;
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QDialog dialog(&form());
    QShortcut escape(QKeySequence::Cancel, &dialog);
    // Offscreen the dialog may not become the active window; the shortcut is the dialog's all
    // the same.
    escape.setContext(Qt::ApplicationShortcut);
    bool escaped = false;
    bool heldBack = false;
    QObject::connect(&escape, &QShortcut::activated, &dialog, [&] { escaped = true; });
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &form(), [&] {
        if (!counting.load())
            return;
        poll.stop();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTimer::singleShot(100, &form(), [&] {
            heldBack = !escaped; // held, it would come only once the count is over
            release = true;
        });
    });
    poll.start();
    fx->chooseText("b slow one.txt");
    QVERIFY(!heldBack);
    QVERIFY(escaped);
}

QTEST_MAIN(TestOpeningProgress)
#include "TestOpeningProgress.moc"
