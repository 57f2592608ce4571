// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"
#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "app/SecondaryWindows.h"
#include "core/Texts.h"
#include "progress/ProgressWindow.h"
#include "ui/Mnemonics.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/SecondaryWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

// The roles a person acts on: each of them needs a name to be found by ear.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
    // Plain labels, panes and other roles fall to the default, so the walk passes through them
    // without asking for a name.
    case QAccessible::PageTab: return true;
    default: return false;
    }
}

// Names the culprit in a failure message. An accessible part need not have a QObject behind it, so
// the object's name and class may be left empty.
QString describe(QAccessibleInterface* i)
{
    const QObject* o = i->object();
    return QStringLiteral("role %1, object %2 (%3)")
        .arg(int(i->role()))
        .arg(o ? o->objectName() : QString(), o ? o->metaObject()->className() : "");
}

// Goes down the tree depth first and adds to the caller's list and count without clearing them, so
// several trees can be summed by calling it again.
void walk(QAccessibleInterface* i, QStringList& unnamed, int& interactive)
{
    if (!i)
        return;
    if (isInteractive(i->role())) {
        ++interactive;
        // Trimmed, so a name of blanks alone counts as missing.
        if (i->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(i);
    }
    for (int k = 0; k < i->childCount(); ++k)
        walk(i->child(k), unnamed, interactive);
}

// Light text on a dark ground, about 14:1 by the WCAG formula. Black text left on this ground
// would come to only about 1.3:1, so a colour that ignores the desktop's palette shows up clearly.
QPalette darkPalette()
{
    QPalette dark;
    for (QPalette::ColorRole back :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(back, QColor(0x20, 0x20, 0x20));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(text, QColor(0xF0, 0xF0, 0xF0));
    return dark;
}

// Returns an empty string when the pair is readable, else the widget and its ratio for the
// message. It reads the widget's palette, not painted pixels.
QString tooFaint(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole text)
{
    const QPalette p = w->palette();
    const double ratio = Contrast::ratio(p.color(back), p.color(text));
    // 4.5:1 is the least contrast WCAG level AA asks for text of ordinary size.
    if (ratio >= 4.5)
        return {};
    return QStringLiteral("%1 (%2): %3:1")
        .arg(w->objectName(), w->metaObject()->className())
        .arg(ratio, 0, 'f', 2);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void everyControlHasANameInTheLanguage_data();
    void everyControlHasANameInTheLanguage();
    void secondaryWindowsNameTheirControls_data();
    void secondaryWindowsNameTheirControls();
    void captionsAreButtonsThatPress();
    void menusHaveUnderlinedLettersOfTheirOwn_data();
    void menusHaveUnderlinedLettersOfTheirOwn();
    void markingKeepsTheWords_data();
    void markingKeepsTheWords();
    void fieldsStayReadableUnderADarkPalette();
    void secondaryWindowsStayReadableUnderADarkPalette();

private:
    // Valid only after the test has made its fixture, as it dereferences fx.
    Form1& form() { return *fx->form; }
    std::unique_ptr<MainWindowFixture> fx;
    // Taken when the test object is made, before a test sets the dark palette.
    QPalette m_saved = QApplication::palette();
};

// QtTest runs this after each test function, and after each data row of those that have rows, also
// when one failed. The window goes first, so it is not restyled by the palette coming back.
void TestAccessibility::cleanup()
{
    fx.reset();
    QApplication::setPalette(m_saved);
}

void TestAccessibility::everyControlHasANameInTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("field");
    QTest::newRow("Russian") << false << "Количество символов"
                             << "Время демонстрации"
                             << "Поле чтения";
    QTest::newRow("English") << true << "Amount of symbols"
                             << "Time of demonstration"
                             << "Reading field";
}

// Logs in with the row's language, checks that no control or menu item lacks a name, then compares
// chosen names with the wording expected in that language.
void TestAccessibility::everyControlHasANameInTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, amount);
    QFETCH(QString, time);
    QFETCH(QString, field);
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn("Anna", english);
    fx->writeText("a.txt", "A text to choose");
    fx->writeText("b.txt", "Some words to read here");
    fx->chooseText("a.txt");

    QStringList unnamed;
    int interactive = 0;
    walk(QAccessible::queryAccessibleInterface(&form()), unnamed, interactive);
    // Each menu is walked from its own interface as well, so its items are checked whatever the
    // window's tree holds. An item met twice only raises the count.
    for (QAction* a : form().menuBar()->actions())
        if (a->menu())
            walk(QAccessible::queryAccessibleInterface(a->menu()), unnamed, interactive);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    // The lists, the bars, the boxes, the field, the captions and the menus at the least.
    QVERIFY2(interactive > 25, qPrintable(QString::number(interactive)));

    auto nameOf = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    // The bars and the boxes are told apart by what they set, not by their panel.
    QCOMPARE(nameOf(form().HScroll2), amount);
    QCOMPARE(nameOf(form().Text2), amount);
    QCOMPARE(nameOf(form().Label2), amount);
    QCOMPARE(nameOf(form().HScroll1), time);
    QCOMPARE(nameOf(form().Text4), time);
    QCOMPARE(nameOf(form().Label6), time);
    QCOMPARE(nameOf(form().Text1), field);
    // Compared with the program's own texts in the current language, so these two need no column
    // in the data.
    QCOMPARE(nameOf(form().File1), Texts::frame3.translated());
    QCOMPARE(nameOf(form().Label9), Texts::startReading.translated());
    // A value label tells its value beside its name.
    QCOMPARE(QAccessible::queryAccessibleInterface(form().Label2)->text(QAccessible::Value),
             form().Label2->text());
    // The reading field's value is the chunk it shows.
    fx->startReading("b.txt", "Some words to read here");
    fx->tick();
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(form().Text1);
    // Without this, an empty field with an empty value would pass the comparison below.
    QVERIFY(!form().Text1->text().isEmpty());
    QCOMPARE(reading->text(QAccessible::Value), form().Text1->text());
}

void TestAccessibility::secondaryWindowsNameTheirControls_data()
{
    QTest::addColumn<QString>("which");
    for (const char* which : {"help", "settings", "progress"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

// Opens one window per row through its menu action and walks it as the main window is walked
// above.
void TestAccessibility::secondaryWindowsNameTheirControls()
{
    QFETCH(QString, which);
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn("Anna", true);
    QWidget* window = nullptr;
    // The progress window is reached by an accessor of its own; help and settings both come from
    // openWindow().
    if (which == "progress") {
        form().progress->trigger();
        window = form().windows.progressWindow();
    } else {
        (which == "help" ? form().help : form().updchk)->trigger();
        window = form().windows.openWindow();
    }
    QVERIFY(window);
    QStringList unnamed;
    int interactive = 0;
    walk(QAccessible::queryAccessibleInterface(window), unnamed, interactive);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    // A tree with no interactive parts would have no unnamed ones either, so at least one must be
    // found.
    QVERIFY(interactive > 0);
}

// Presses the captions through the accessibility interface alone, as a screen reader would, and
// checks the effect in the program's state rather than in the call.
void TestAccessibility::captionsAreButtonsThatPress()
{
    fx = std::make_unique<MainWindowFixture>();
    // Before the login the languages are the buttons there are.
    QAccessibleInterface* english = QAccessible::queryAccessibleInterface(form().Label13);
    QCOMPARE(english->role(), QAccessible::Button);
    QCOMPARE(english->text(QAccessible::Name), form().Label13->text());
    QAccessibleActionInterface* press = english->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(form().st.eng);
    // Asks whether the field would show along with the form, so the answer does not depend on the
    // form itself being on the screen.
    QVERIFY(form().Text1->isVisibleTo(&form()));
    // The field is the name box until the login.
    QCOMPARE(QAccessible::queryAccessibleInterface(form().Text1)->text(QAccessible::Name),
             Texts::namePrompt.translated());
    // Read after the press, so the description has to be in the language just chosen.
    QCOMPARE(english->text(QAccessible::Description), Texts::languageHelp.translated());

    fx->logIn("Anna", true);
    // Kept to compare with the caption after the press; the test asks only that the text changes,
    // not what it becomes.
    const QString fixed = form().Label7->text();
    QAccessible::queryAccessibleInterface(form().Label7)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(form().Label7->text() != fixed);
}

// The dark palette is set before the fixture is made, so the widgets are built under it, as on a
// desktop that was dark from the start.
void TestAccessibility::fieldsStayReadableUnderADarkPalette()
{
    QApplication::setPalette(darkPalette());
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();

    struct Field {
        QWidget* w;
        QPalette::ColorRole back;
        QPalette::ColorRole text;
    };
    // Each row names the pair of roles to compare. Drive1 comes twice, to cover its button colours
    // as well as its list colours.
    const Field fields[] = {
        {form().Drive1, QPalette::Button, QPalette::ButtonText},
        {form().Drive1, QPalette::Base, QPalette::Text},
        {form().Dir1, QPalette::Base, QPalette::Text},
        {form().File1, QPalette::Base, QPalette::Text},
        {form().List1, QPalette::Base, QPalette::Text},
        {form().List2, QPalette::Base, QPalette::Text},
        {form().Text2, QPalette::Base, QPalette::Text},
        {form().Text4, QPalette::Base, QPalette::Text},
        {form().Text1, QPalette::Base, QPalette::Text},
        // The amount read and the values that take its colour, on their white panels.
        {form().Label3, QPalette::Window, QPalette::WindowText},
        {form().Label2, QPalette::Window, QPalette::WindowText},
        {form().Label6, QPalette::Window, QPalette::WindowText},
        {form().Label11, QPalette::Window, QPalette::WindowText},
        {form().Label20, QPalette::Window, QPalette::WindowText},
    };
    for (const Field& f : fields) {
        const QString faint = tooFaint(f.w, f.back, f.text);
        QVERIFY2(faint.isEmpty(), qPrintable(faint));
    }
    // What the profile keeps is still the desktop's text colour.
    QCOMPARE(ControlColours::textColour(form().Label3), ControlColours::windowText);
    QCOMPARE(ControlColours::textColour(form().Label6), ControlColours::windowText);
    // A dark ground of the user's own takes the desktop's light text again.
    fx->click(form().Frame6);
    // Queued before the click, because the colour picker opens during it and fails the test if
    // nothing waits. The three colour bytes are equal, so the result is the same dark grey in
    // whichever order they are read.
    fx->platform.picks.enqueue(ScriptedPlatform::Pick::colour(0x00202020));
    fx->clickItem(form().List2, 2); // the general background, which the panels take
    const QString faint = tooFaint(form().Label3, QPalette::Window, QPalette::WindowText);
    QVERIFY2(faint.isEmpty(), qPrintable(faint));
    // The contrast check would accept other light colours, so this one pins the exact text colour
    // of the dark palette.
    QCOMPARE(form().Label3->palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
}

// Checks the window itself and then every widget inside it, so a single child with fixed colours
// is enough to fail.
void TestAccessibility::secondaryWindowsStayReadableUnderADarkPalette()
{
    QApplication::setPalette(darkPalette());
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn("Anna", true);
    for (QAction* opens : {form().help, form().updchk}) {
        opens->trigger();
        SecondaryWindow* window = form().windows.openWindow();
        QVERIFY(window);
        QString faint = tooFaint(window, QPalette::Window, QPalette::WindowText);
        QVERIFY2(faint.isEmpty(), qPrintable(faint));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            faint = tooFaint(child, QPalette::Window, QPalette::WindowText);
            // Scroll areas are checked in the Base and Text pair too. That happens only when the
            // first check passed, so its message is not overwritten.
            if (faint.isEmpty() && child->inherits("QAbstractScrollArea"))
                faint = tooFaint(child, QPalette::Base, QPalette::Text);
            QVERIFY2(faint.isEmpty(), qPrintable(faint));
        }
        // Closed before the next action runs, so that openWindow() is asked about one window at a
        // time.
        window->close();
    }
}

void TestAccessibility::menusHaveUnderlinedLettersOfTheirOwn_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

void TestAccessibility::menusHaveUnderlinedLettersOfTheirOwn()
{
    QFETCH(bool, english);
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn("Anna", english);
    // A std::function, because the lambda calls itself for submenus and needs a name with a known
    // type. A QVERIFY2 in it leaves only the current call; the test is marked as failed all the
    // same.
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& items) {
        // A new set for each menu: a letter may come again in a submenu, but not among items of
        // the same menu.
        QSet<QChar> letters;
        for (QAction* a : items) {
            if (a->isSeparator())
                continue;
            const qsizetype at = a->text().indexOf(u'&');
            // An ampersand at the very end has no letter after it to underline, so it does not
            // count.
            QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
            // Compared in lower case, because "P" and "p" would answer to the same key.
            const QChar letter = a->text()[at + 1].toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters.insert(letter);
            if (a->menu())
                check(a->menu()->actions());
        }
    };
    check(form().menuBar()->actions());
    // The progress has its key beside help and contents.
    QCOMPARE(form().progress->shortcut(), QKeySequence(Qt::Key_F3));
}

// The taken column holds letters already used, in lower case, and marked is the text expected
// back.
void TestAccessibility::markingKeepsTheWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("marked");
    QTest::newRow("first letter") << "Program"
                                  << ""
                                  << "&Program";
    // With "g" taken, the start of the next word wins over the free "e" inside "Get".
    QTest::newRow("next word") << "Get help"
                               << "g"
                               << "Get &help";
    // There is no other word to turn to, so the mark goes to the next free letter inside this one.
    QTest::newRow("inside a word") << "Author"
                                   << "a"
                                   << "A&uthor";
    QTest::newRow("not a digit") << "1 word"
                                 << ""
                                 << "1 &word";
    // A taken small letter also rules out its capital, in Cyrillic as in Latin.
    QTest::newRow("Cyrillic") << "Справка"
                              << "с"
                              << "С&правка";
    // With both letters taken the text comes back without a mark, not with a letter used twice.
    QTest::newRow("no letter left") << "ab"
                                    << "ab"
                                    << "ab";
}

void TestAccessibility::markingKeepsTheWords()
{
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QFETCH(QString, marked);
    QSet<QChar> used;
    for (QChar c : taken)
        used.insert(c);
    const QString out = Mnemonics::marked(text, used);
    QCOMPARE(out, marked);
    // Taking the mark out must give the words back unchanged: "Get &help" reads "Get help" again.
    QCOMPARE(TextCompare::plain(out), text);
}

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
