// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Drives the two edit boxes of the main window and checks what reaches the scroll bars, the
// session, the labels and the list of message boxes. Every test gets a fresh window that init logs
// in and cleanup destroys. typeInto opens a box through its label and fills it; a Return in either
// box then takes the values of both and, with a text chosen, starts reading. The later tests cover
// that start, the keyboard focus and the pause that follows a change.
class TestReadingParameters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typedValues_data();
    void typedValues();
    void bothBoxesWrongGiveTwoBoxesAmountFirst();
    void enterStartsReadingWithTheNewValue();
    void enterTakesBothTypedValues();
    void theBoxTakesTheKeyboardWithItsValueSelected_data();
    void theBoxTakesTheKeyboardWithItsValueSelected();
    void anyChangePausesReading();
    void authorLine();

private:
    void typeInto(QLineEdit* box, const QString& text);
    Form1& form() { return *fx->form; }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestReadingParameters::init()
{
    // The default locale belongs to the whole process and typedValues changes it for each row, so
    // it is put back before the next window is built. Otherwise a test running after a Russian or
    // German row would read "12.5" by other rules.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    fx->click(form().Frame4);
}

void TestReadingParameters::cleanup()
{
    fx.reset();
}

void TestReadingParameters::typeInto(QLineEdit* box, const QString& text)
{
    // Any box other than Text2 is taken to be the time box. The box is opened by a click on its
    // label, as a user would do it, and the next check confirms that it appeared.
    fx->click(box == form().Text2 ? form().Label2 : form().Label6);
    QVERIFY(box->isVisible());
    // The box opens with its present value in it, so that is removed first. For the empty row
    // nothing is typed afterwards and the box stays empty when Return comes.
    box->clear();
    QTest::keyClicks(box, text);
}

void TestReadingParameters::typedValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("amount"); // which box
    QTest::addColumn<QString>("typed");
    // What the bar, the session, the label and the box must all show afterwards. In the error rows
    // it is the value from before the typing: 45 for the amount, 100 for the time.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("error");

    // 12.5 lies halfway between 12 and 13 and must go to the even 12, where rounding half up would
    // give 13. The next row gives 14, which rules out simply cutting the fraction off.
    QTest::newRow("12.5 rounds to even") << "en_US" << true << "12.5" << 12 << false;
    QTest::newRow("13.5 rounds to even") << "en_US" << true << "13.5" << 14 << false;
    QTest::newRow("exponent") << "en_US" << true << "1e2" << 100 << false;
    QTest::newRow("with a sign") << "en_US" << true << "+60" << 60 << false;
    QTest::newRow("empty") << "en_US" << true << "" << 45 << true;
    QTest::newRow("letters") << "en_US" << true << "abc" << 45 << true;
    // 1201 and the 9 of the next row lie just outside the amount bar's range of 10 to 1200, so a
    // check that is off by one would let them through.
    QTest::newRow("above the bar's maximum") << "en_US" << true << "1201" << 45 << true;
    QTest::newRow("below the minimum") << "en_US" << true << "9" << 45 << true;
    QTest::newRow("time 250") << "en_US" << false << "250" << 250 << false;
    QTest::newRow("time above 5000") << "en_US" << false << "5001" << 100 << true;
    // 32768 is one more than a signed 16-bit number can hold. It must end in the same message and
    // the same old value as 5001, not wrap round to a negative number.
    QTest::newRow("time outside 16 bits") << "en_US" << false << "32768" << 100 << true;
    // The same number as in the first row, written with the Russian decimal comma. The two rows
    // after it swap the signs, so each locale must refuse the other's.
    QTest::newRow("decimal comma") << "ru_RU" << true << "12,5" << 12 << false;
    QTest::newRow("a point where the comma belongs") << "ru_RU" << true << "12.5" << 45 << true;
    QTest::newRow("a comma where the point belongs") << "en_US" << true << "12,5" << 45 << true;
    // A group separator is no part of a number here, though the value would fit the bar.
    QTest::newRow("a thousand with a comma") << "en_US" << false << "1,000" << 100 << true;
    QTest::newRow("a thousand with a point, German") << "de_DE" << false << "1.000" << 100 << true;
    // The character between 1 and 000 is a no-break space, U+00A0. An ordinary blank in its place
    // would test a different input.
    QTest::newRow("a thousand with a blank, Russian")
        << "ru_RU" << false << QString::fromUtf8("1\u00A0000") << 100 << true;
}

void TestReadingParameters::typedValues()
{
    QFETCH(QString, locale);
    QFETCH(bool, amount);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(bool, error);
    // By now init has built the window, so the rows with other locales pass only if the text is
    // read by the default locale in force when Return is pressed.
    QLocale::setDefault(QLocale(locale));
    QLineEdit* box = amount ? form().Text2 : form().Text4;
    QScrollBar* bar = amount ? form().HScroll2 : form().HScroll1;
    ClickLabel* label = amount ? form().Label2 : form().Label6;
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Return); // no text chosen: the values are taken all the same
    QCOMPARE(bar->value(), value);
    // The argument false asks for the pair of values that belongs to the fixed position mode,
    // which is the mode in force here.
    QCOMPARE(amount ? form().session.symbols(false) : form().session.interval(false), value);
    QCOMPARE(form().session.chunkInterval(), form().session.interval(false));
    // A wrong count ends the test at this line, so boxes[0] is read below only when it exists.
    QCOMPARE(fx->platform.boxes.size(), error ? 1 : 0);
    if (error) {
        COMPARE_TEXT(fx->platform.boxes[0].title, QStringLiteral("Ошибка"));
        QCOMPARE(fx->platform.boxes[0].style, Platform::OkCritical);
        COMPARE_TEXT(fx->platform.boxes[0].text,
                     amount ? QStringLiteral("Неправильный ввод количества символов")
                            : QStringLiteral("Неправильный ввод времени демонстрации"));
    }
    QCOMPARE(label->caption(), QString::number(value));
    // A refused text is replaced too: after "abc" the box holds "45" again.
    QCOMPARE(box->text(), QString::number(value));
    QVERIFY(box->isHidden());
    QVERIFY(label->isVisible());
}

void TestReadingParameters::bothBoxesWrongGiveTwoBoxesAmountFirst()
{
    typeInto(form().Text2, "x");
    // Opening the second box must leave the wrong "x" in the first, since the one Return below has
    // to report both.
    typeInto(form().Text4, "y");
    QTest::keyClick(form().Text4, Qt::Key_Return);
    QCOMPARE(fx->platform.boxes.size(), 2);
    COMPARE_TEXT(fx->platform.boxes[0].text,
                 QStringLiteral("Неправильный ввод количества символов"));
    COMPARE_TEXT(fx->platform.boxes[1].text,
                 QStringLiteral("Неправильный ввод времени демонстрации"));
    QCOMPARE(form().HScroll2->value(), 45);
    QCOMPARE(form().HScroll1->value(), 100);
}

void TestReadingParameters::enterStartsReadingWithTheNewValue()
{
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(20));
    fx->chooseText("a.txt");
    typeInto(form().Text2, "20");
    QTest::keyClick(form().Text2, Qt::Key_Return);
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().HScroll2->value(), 20);
    QVERIFY(form().session.isRunning()); // the next click of the command stops
    fx->tick();
    // Twenty characters would end at "one two three four f", inside a word. The piece stops after
    // the last blank before that, which makes it 19 characters long.
    QCOMPARE(form().Text1->text(), QStringLiteral("one two three four "));
    // The same label starts and stops reading, so a click while reading runs stops it.
    fx->click(form().Label9);
    QVERIFY(!form().session.isRunning());
}

// The amount's bar, taking its value, rewrites both boxes: the time typed must not be lost.
void TestReadingParameters::enterTakesBothTypedValues()
{
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(20));
    fx->chooseText("a.txt");
    typeInto(form().Text2, "20");
    typeInto(form().Text4, "300");
    QTest::keyClick(form().Text4, Qt::Key_Return);
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().HScroll2->value(), 20);
    // If the time box were read only after the amount's bar had rewritten it, the old 100 would
    // stand here instead of 300.
    QCOMPARE(form().HScroll1->value(), 300);
    QCOMPARE(form().session.chunkInterval(), 300);
    QCOMPARE(form().session.symbols(false), 20);
    QCOMPARE(form().session.interval(false), 300); // what the profile stores
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestReadingParameters::theBoxTakesTheKeyboardWithItsValueSelected_data()
{
    QTest::addColumn<bool>("amount");
    QTest::newRow("amount of symbols") << true;
    QTest::newRow("time of demonstration") << false;
}

void TestReadingParameters::theBoxTakesTheKeyboardWithItsValueSelected()
{
    QFETCH(bool, amount);
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(20));
    fx->chooseText("a.txt");
    // Only an active window can hold the keyboard focus; without this wait focusWidget() might
    // still be null below.
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
    QLineEdit* box = amount ? form().Text2 : form().Text4;
    fx->click(amount ? form().Label2 : form().Label6);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // With the whole value selected, the first key replaces it. Otherwise typing 25 could end up
    // next to the old 45 or 100.
    QCOMPARE(box->selectedText(), box->text());
    // The user only types and presses Enter.
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE((amount ? form().HScroll2 : form().HScroll1)->value(), 25);
    QVERIFY(form().session.isRunning());
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestReadingParameters::anyChangePausesReading()
{
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(20));
    fx->chooseText("a.txt");
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    // Puts in a known percentage and leaves the character count as it is, so the check after the
    // pause can look for exactly 12 in percentBase.
    form().session.setProgress(12, form().session.charsRead());
    form().HScroll2->setValue(60); // a drag of the thumb, one step
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().session.percentBase(), 12.0);
    // The field has one line for each started fifty: 60 / 50 + 1 = 2, against one line for the 45
    // at the start.
    QCOMPARE(form().placement.lineCount(), 2); // the field follows N
    QCOMPARE(form().Label2->caption(), QStringLiteral("60"));
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    fx->click(form().Label6); // opening a box pauses too
    QVERIFY(!form().session.isRunning());
}

void TestReadingParameters::authorLine()
{
    // No Return follows: the box reacts while the text is being typed, changes the window title
    // and goes back to 45. The checks leave the wording of the title open.
    typeInto(form().Text2, "Text1.Visible = False");
    QVERIFY(form().windowTitle() != QStringLiteral("Velorn"));
    QVERIFY(!form().windowTitle().isEmpty());
    QCOMPARE(form().Text2->text(), QStringLiteral("45"));
}

QTEST_MAIN(TestReadingParameters)
#include "TestReadingParameters.moc"
