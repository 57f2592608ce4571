// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Appearance.h"
#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {
// Faces are compared by this name, not by how the letters are drawn.
const QString chosenFace = QStringLiteral("DejaVu Serif");

struct Run {
    // Opening the panel under Frame6 makes List1 visible, so a test can click its items at once.
    explicit Run(bool english = false)
    {
        fx.logIn("Anna", english);
        fx.click(fx.form->Frame6);
    }
    Form1& f() { return *fx.form; }
    MainWindowFixture fx;
};

// The parts of a font that a new face must leave alone. The size is in points, and Qt gives -1
// there for a font whose size was set in pixels.
struct Look {
    qreal points;
    bool bold;
    bool italic;
    bool underline;
};

// Takes its keys from Appearance::faces, so the styles are recorded for exactly the controls whose
// faces are compared.
QMap<QString, Look> looks(const Form1& f)
{
    QMap<QString, Look> all;
    for (const QString& name : Appearance::faces(f).keys()) {
        const QFont font = Appearance::control(f, name)->font();
        all[name] = {font.pointSizeF(), font.bold(), font.italic(), font.underline()};
    }
    return all;
}
} // namespace

// Checks the font list List1: which controls an item gives a new face, what else in their fonts
// must stay, and how odd answers from the font picker are treated. Both tests take snapshots of
// the window, queue one scripted answer, click an item and compare. The second test does this
// while a text is being read, because the picker pauses the reading and the answer decides whether
// it goes on.
class TestFontCustomisation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachItemSetsTheFaceOfWhatItNames_data();
    void eachItemSetsTheFaceOfWhatItNames();
    void theFaceAsItArrives_data();
    void theFaceAsItArrives();
};

void TestFontCustomisation::eachItemSetsTheFaceOfWhatItNames_data()
{
    // The item is a row of List1 and changed names whole controls, since a control has one face.
    // Controls that are not named must keep theirs.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("text to read") << 0 << false << QStringList{"Text1"};
    QTest::newRow("drive list") << 1 << false << QStringList{"Drive1"};
    QTest::newRow("folder list") << 2 << false << QStringList{"Dir1"};
    QTest::newRow("file list") << 3 << false << QStringList{"File1"};
    QTest::newRow("file list, English") << 3 << true << QStringList{"File1"};
    // Unlike the hints, this group also includes Text2 and Text4, the boxes where values are
    // typed.
    QTest::newRow("indications") << 4 << false
                                 << QStringList{"Label3",  "Label6", "Label11", "Label2",
                                                "Label20", "Text2",  "Text4"};
    QTest::newRow("hints") << 5 << false
                           << QStringList{"Frame1",  "Frame2",  "Frame3", "Frame4", "Frame5",
                                          "Frame6",  "Label4",  "Label8", "Label5", "Label10",
                                          "Label16", "Label17", "Label7", "Label9", "Label14"};
    QTest::newRow("no item selected") << -1 << false << QStringList{};
}

// Only the face changes: sizes, weight, slant and the hover underline stay with each control.
void TestFontCustomisation::eachItemSetsTheFaceOfWhatItNames()
{
    QFETCH(int, item);
    QFETCH(bool, english);
    QFETCH(QStringList, changed);
    Run run(english);
    Form1& f = run.f();
    // Gives Label9 a weight and an underline that could be lost. The row for the hints changes its
    // face, so a font built from the name alone would fail there. This has to come before the
    // snapshots.
    QFont bold = f.Label9->font();
    bold.setBold(true);
    bold.setUnderline(true);
    f.Label9->setFont(bold);
    const QMap<QString, QString> before = Appearance::faces(f);
    const QMap<QString, Look> sizes = looks(f);
    run.fx.platform.picks.enqueue(ScriptedPlatform::Pick::face(chosenFace));
    if (item >= 0) {
        run.fx.clickItem(f.List1, item);
    } else {
        // No click can select row -1, so the handler is called with the selection cleared.
        f.List1->setCurrentRow(-1);
        f.fonts.List1Click();
    }
    QVERIFY(run.fx.platform.picks.isEmpty());
    // One font picker was opened, also when no item was selected, and it belonged to the main
    // window.
    QCOMPARE(run.fx.platform.fontPickers, 1);
    QCOMPARE(run.fx.platform.pickerOwners, QList<QWidget*>{&f});
    const QMap<QString, QString> after = Appearance::faces(f);
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QString expected = changed.contains(it.key()) ? chosenFace : it.value();
        QCOMPARE(after[it.key()], expected);
    }
    const QMap<QString, Look> sizesAfter = looks(f);
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        // The constant map returns a copy, which this reference keeps alive for the length of the
        // loop body. The sizes can be compared exactly, because a change of face should not
        // recalculate them.
        const Look& a = sizesAfter[it.key()];
        QVERIFY2(a.points == it->points && a.bold == it->bold && a.italic == it->italic &&
                     a.underline == it->underline,
                 qPrintable(it.key()));
    }
    // The comparison above would also pass if the underline had been missing both times; this
    // makes sure it was there.
    QVERIFY(f.Label9->font().underline());
}

// The name arrives whole, up to a NUL; a cancel or a name that comes back empty changes no
// face, and only the empty name, a failure, leaves reading paused.
void TestFontCustomisation::theFaceAsItArrives_data()
{
    // No value means a cancel, while a value holding an empty string means a failure. The two
    // leave the faces alike but differ in whether reading goes on.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("face"); // empty: as before
    QTest::addColumn<bool>("resumes");
    QTest::newRow("a face") << std::optional<QString>(chosenFace) << chosenFace << true;
    QTest::newRow("cancel") << std::optional<QString>() << QString() << true;
    QTest::newRow("a long name, whole")
        << std::optional<QString>(QString(40, 'W')) << QString(40, 'W') << true;
    QTest::newRow("a long name with its foundry")
        << std::optional<QString>("Velorn Very Long Family Name Test Font [Velorn Type]")
        << "Velorn Very Long Family Name Test Font [Velorn Type]" << true;
    // Joined from pieces, because a QString made from a plain literal would stop at the NUL. Only
    // "Arial" may arrive.
    QTest::newRow("text after a NUL")
        << std::optional<QString>(QString("Arial") + QChar(0) + "junk") << "Arial" << true;
    // Cut at the NUL, nothing is left of this name, so it counts as empty and reading stays
    // paused.
    QTest::newRow("starts with a NUL")
        << std::optional<QString>(QString(QChar(0)) + "Arial") << QString() << false;
    QTest::newRow("empty") << std::optional<QString>(QString()) << QString() << false;
}

void TestFontCustomisation::theFaceAsItArrives()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, face);
    QFETCH(bool, resumes);
    Run run;
    Form1& f = run.f();
    run.fx.writeText("book.txt", QByteArray("words and words ").repeated(50));
    run.fx.chooseText("book.txt");
    run.fx.click(f.Label9);
    run.fx.tick();
    run.fx.click(f.Frame6); // opens the panel, which pauses the reading, then it goes on
    run.fx.click(f.Label9);
    // Without a running session the later check of resumes would not show what the picker did.
    QVERIFY(f.session.isRunning() && f.List1->isVisible());
    const QMap<QString, QString> before = Appearance::faces(f);
    run.fx.platform.picks.enqueue(answer ? ScriptedPlatform::Pick::face(*answer)
                                         : ScriptedPlatform::Pick::cancel());
    // Item 4 is the indications group, which covers the seven names listed below.
    run.fx.clickItem(f.List1, 4);
    QVERIFY(run.fx.platform.picks.isEmpty());
    QMap<QString, QString> expected = before;
    // The expectation starts as the old faces, and an empty face leaves it so. Comparing whole
    // maps also catches a change to a control outside the group.
    if (!face.isEmpty())
        for (const char* name :
             {"Label3", "Label6", "Label11", "Label2", "Label20", "Text2", "Text4"})
            expected[name] = face;
    QCOMPARE(Appearance::faces(f), expected);
    QCOMPARE(f.session.isRunning(), resumes);
    COMPARE_TEXT(f.Label9->caption(), resumes ? QStringLiteral("Остановить считывание")
                                              : QStringLiteral("Начать считывание"));
}

QTEST_MAIN(TestFontCustomisation)
#include "TestFontCustomisation.moc"
