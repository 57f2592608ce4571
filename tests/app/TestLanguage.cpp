// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "app/SecondaryWindows.h"
#include "core/Texts.h"
#include "online/Form4.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

namespace {
// The texts a user sees in the main window, taken at one moment by shownBy(), so that a test can
// compare the whole window with a list or with an earlier state.
struct Shown {
    QString caption;
    QStringList fonts;
    QStringList colours;
    // The order is part of the comparison: the name prompt, five menu texts, the six panel titles,
    // then fourteen labels. A text added in shownBy() shifts those after it, in both the English
    // and the Russian list.
    QStringList texts;
};

// Reads the texts from the live widgets, not from the program's text table, so a widget that was
// not rewritten after a change of language shows up as a difference.
Shown shownBy(Form1& f)
{
    Shown s;
    s.caption = f.windowTitle();
    for (int i = 0; i < f.List1->count(); ++i)
        s.fonts << f.List1->item(i)->text();
    for (int i = 0; i < f.List2->count(); ++i)
        s.colours << f.List2->item(i)->text();
    s.texts << f.Label18->caption();
    for (const QString& menu :
         {f.info->title(), f.help->text(), f.rst->text(), f.tune->title(), f.updchk->text()})
        s.texts << TextCompare::plain(menu);
    // The titles come in the order of frames(); the expected lists rely on it.
    for (Panel* p : f.frames())
        s.texts << p->title();
    for (ClickLabel* l : {f.Label7, f.Label9, f.Label14, f.Label4, f.Label5, f.Label10, f.Label11,
                          f.Label20, f.Label8, f.Label17, f.Label16, f.Label3, f.Label2, f.Label6})
        s.texts << l->caption();
    return s;
}
// Every text of a dialog's buttons and labels.
QStringList textsOf(QWidget* dialog)
{
    QStringList texts;
    // findChildren() searches all levels, so buttons nested in inner groups are found too. The
    // callers only ask whether a text is contained, so the order found does not matter.
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        texts << b->text();
    for (QLabel* l : dialog->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

// A further language, as a translator of it would bring one: every text of the program in
// angle brackets.
class BracketTranslator : public QTranslator {
public:
    // Ignores the disambiguation and the number, and answers any source text, so a text that
    // appears without brackets did not come through the translator.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "not known here", and Qt goes on to ask the other installed
        // translators. Qt's own texts, which have other contexts, therefore stay without brackets.
        if (qstrcmp(context, "Texts") != 0)
            return {};
        return '<' + QString::fromUtf8(source) + '>';
    }
    // No file is loaded into the base class, whose own isEmpty() would therefore return true;
    // installTranslator() would then report failure and send no LanguageChange event.
    bool isEmpty() const override { return false; }
};
} // namespace

// Checks that the choice of language reaches every kind of text: the main window, messages, boxes,
// indications, Qt's own dialogs and the update window. Clicking Label12 chooses Russian and
// Label13 English, either directly or through logIn() with its second argument. The tests then
// compare complete lists of texts, so a missing, added or moved entry fails as well as a changed
// one. Each test makes its own fixture, because the choice is kept in the window.
class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englishRewritesTheWindowOnce();
    void russianLeavesTheDesignTexts();
    void messagesFollowTheChoice();
    void boxesAndIndicationsInEachLanguage_data();
    void boxesAndIndicationsInEachLanguage();
    void qtsOwnTextsFollowTheChoice_data();
    void qtsOwnTextsFollowTheChoice();
    void windowsTakeTheTextsOfTheInstalledTranslator();
    void noticesAreKnownInEveryLanguage();
};

void TestLanguage::englishRewritesTheWindowOnce()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    fx.click(f.Label13);
    QVERIFY(f.st.eng);
    // Label1 counts the steps of the start: "2" once a language is chosen, "3" after the login, as
    // TestLogin checks.
    QCOMPARE(f.Label1->caption(), QStringLiteral("2"));
    const Shown s = shownBy(f);
    QCOMPARE(s.caption, QStringLiteral("Velorn"));
    // The two blanks in "0  sec", "0  min" and "0  %" belong to the texts. The last three entries
    // are the same in the Russian list.
    QCOMPARE(s.texts, QStringList({"Enter your name",
                                   "Program",
                                   "Get help",
                                   "Author",
                                   "Tunings",
                                   "Check for updates",
                                   "Choose drive",
                                   "Choose folder",
                                   "Choose file",
                                   "Parameters of reading",
                                   "Read already",
                                   "Interface",
                                   "Fixed position of text field",
                                   "Start reading",
                                   "Text from clipboard",
                                   "Time of demonstration",
                                   "Amount of symbols",
                                   "Text reading time",
                                   "0  sec",
                                   "0  min",
                                   "Read",
                                   "Color of objects",
                                   "Font of objects",
                                   "0  %",
                                   "45",
                                   "10"}));
    QCOMPARE(s.fonts, QStringList({"Text to read", "Drive dialog", "Folder dialog", "File dialog",
                                   "Indications", "Help"}));
    QCOMPARE(s.colours,
             QStringList({"Text field background", "Text to read", "General background",
                          "Drive background", "Font of drive dialog", "Folder background",
                          "Font of folder dialog", "File background", "Font of file dialog",
                          "Indications", "Help"}));
    // Both language labels disappear with the choice, so it cannot be clicked a second time in the
    // same window.
    QVERIFY(!f.Label12->isVisible() && !f.Label13->isVisible());
}

void TestLanguage::russianLeavesTheDesignTexts()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    // Taken before the click. The window is designed in Russian, so choosing Russian must leave
    // each of these texts as it was, while English replaces them.
    const Shown before = shownBy(f);
    fx.click(f.Label12);
    QVERIFY(!f.st.eng);
    const Shown after = shownBy(f);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.fonts, before.fonts);
    QCOMPARE(after.colours, before.colours);
    // Pinned as the English ones are: a changed letter in a literal must not pass.
    QCOMPARE(after.caption, QStringLiteral("Velorn"));
    COMPARE_TEXT(after.texts, QStringList({"Введите своё имя",
                                           "Программа",
                                           "Справка",
                                           "Автор",
                                           "Настройки",
                                           "Проверка обновлений",
                                           "Выбор диска",
                                           "Выбор папки",
                                           "Выбор файла",
                                           "Параметры считывания",
                                           "Прочитано",
                                           "Интерфейс",
                                           "Фиксированное положение текста",
                                           "Начать считывание",
                                           "Текст из буфера обмена",
                                           "Время демонстрации",
                                           "Количество символов",
                                           "Время чтения текста",
                                           "0  сек",
                                           "0  мин",
                                           "Прочитано",
                                           "Цвет объектов",
                                           "Шрифт объектов",
                                           "0  %",
                                           "45",
                                           "10"}));
    COMPARE_TEXT(after.fonts, QStringList({"Текст", "Выбор диска", "Выбор папки", "Выбор файла",
                                           "Индикация данных", "Подсказки"}));
    COMPARE_TEXT(
        after.colours,
        QStringList({"Фон текста", "Текст", "Общий фон", "Фон выбора диска", "Шрифт выбора диска",
                     "Фон выбора папки", "Шрифт выбора папки", "Фон выбора файла",
                     "Шрифт выбора файла", "Индикация данных", "Подсказки"}));
    QCOMPARE(f.Label1->caption(), QStringLiteral("2"));
}

void TestLanguage::messagesFollowTheChoice()
{
    MainWindowFixture fx;
    fx.logIn("Anna", true);
    Form1& f = *fx.form;
    // Without a chosen file the switch starts nothing and puts a request into the reading field
    // instead.
    fx.click(f.Label9); // no text yet
    QCOMPARE(f.Text1->text(), QStringLiteral("Choose text file"));
    fx.writeText("a.txt", "short text ");
    fx.chooseText("a.txt");
    // The title shows the file name without its extension and the size: "short text " with its
    // closing blank is 11 bytes.
    QCOMPARE(f.windowTitle(), QStringLiteral("Velorn   >>>>   a   >>>>   11 B"));
    fx.click(f.Label9);
    QCOMPARE(f.Label9->caption(), QStringLiteral("Stop reading"));
    // Eleven characters fit into one chunk of 45, so the first tick shows the whole text and the
    // second one ends the reading.
    fx.tick(2); // the last chunk, then the notice
    QCOMPARE(f.Text1->text(), QStringLiteral("End of text"));
    QCOMPARE(f.Label9->caption(), QStringLiteral("Start reading"));
}

void TestLanguage::boxesAndIndicationsInEachLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("boxes"); // title, then text, for each box
    // In the order read at the end of the test: the total's caption, minutes, seconds, characters
    // and the position of the text.
    QTest::addColumn<QStringList>("indications");
    QTest::newRow("Russian") << false
                             << QStringList{"Ошибка", "Неправильный ввод количества символов",
                                            "Ошибка", "Неправильный ввод времени демонстрации"}
                             << QStringList{"Общее время чтения", "0  мин", "0  сек", "11 знаков",
                                            "Случайное положение текста"};
    QTest::newRow("English") << true
                             << QStringList{"Error", "Wrong amount of symbols", "Error",
                                            "Wrong time of demonstration"}
                             << QStringList{"Total time of reading", "0  min", "0  sec",
                                            "11 simbols", "Accidental position of text field"};
}

void TestLanguage::boxesAndIndicationsInEachLanguage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, indications);
    MainWindowFixture fx;
    fx.logIn("Anna", english);
    Form1& f = *fx.form;
    fx.writeText("a.txt", "short text ");
    fx.chooseText("a.txt");
    // Neither entry is a number, so the start complains twice, about the amount first and the time
    // second. The 11 characters counted further down show that the reading went ahead all the
    // same.
    f.Text2->setText("x");
    f.Text4->setText("y");
    fx.click(f.Label9);
    QStringList shown;
    // Title and text of each box go into one flat list, so a single comparison also checks how
    // many boxes came and in which order.
    for (const auto& box : fx.platform.boxes)
        shown << box.title << box.text;
    QCOMPARE(shown, boxes);
    fx.tick(2);
    // The click changes what the other labels show: Label3, which held a percentage at the start,
    // now holds the characters read. It has to come after the two ticks, when there is something
    // to count.
    fx.click(f.Label10); // the total view, which counts characters
    fx.click(f.Label7);
    QCOMPARE(QStringList({f.Label10->caption(), f.Label20->caption(), f.Label11->caption(),
                          f.Label3->caption(), f.Label7->caption()}),
             indications);
}

void TestLanguage::qtsOwnTextsFollowTheChoice_data()
{
    // The two choices are numbered like the labels that make them, Label12 and Label13; with 0 the
    // test clicks neither.
    QTest::addColumn<int>("choice");          // 0 none yet, 12 Russian, 13 English
    QTest::addColumn<QStringList>("buttons"); // Yes, No, OK of a box
    QTest::addColumn<QString>("colourText");  // a label of the colour picker
    QTest::addColumn<QString>("fontText");    // a label of the font picker
    // Qt's Russian keeps "OK" as it is.
    const QStringList russian{"&Да", "&Нет", "OK"};
    // The window is Russian before anything is chosen, so Qt's own texts must be Russian by then
    // too, not in Qt's built-in English.
    QTest::newRow("before a choice, as the window") << 0 << russian << "&Основные цвета"
                                                    << "&Шрифт";
    QTest::newRow("Русский") << 12 << russian << "&Основные цвета"
                             << "&Шрифт";
    QTest::newRow("English") << 13 << QStringList{"&Yes", "&No", "OK"} << "&Basic colors"
                             << "&Font";
}

void TestLanguage::qtsOwnTextsFollowTheChoice()
{
    QFETCH(int, choice);
    QFETCH(QStringList, buttons);
    QFETCH(QString, colourText);
    QFETCH(QString, fontText);
    MainWindowFixture fx;
    Form1& f = *fx.form;
    if (choice == 12)
        fx.click(f.Label12);
    if (choice == 13)
        fx.click(f.Label13);
    // Built after the click, because the standard buttons take their texts when they are made. The
    // box is never shown; its buttons can be read without that.
    QMessageBox box(QMessageBox::Question, "Velorn", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    QCOMPARE(QStringList({box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                          box.button(QMessageBox::Ok)->text()}),
             buttons);
    QColorDialog colours;
    // A native picker has no Qt widgets inside to search. With this option Qt builds its own
    // dialog, whose labels textsOf() can find.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    // On a failure the message lists all the texts found, joined by bars, which tells a wrong
    // translation from a missing one.
    QVERIFY2(textsOf(&colours).contains(colourText), qPrintable(textsOf(&colours).join('|')));
    QFontDialog fonts;
    fonts.setOption(QFontDialog::DontUseNativeDialog);
    QVERIFY2(textsOf(&fonts).contains(fontText), qPrintable(textsOf(&fonts).join('|')));
}

void TestLanguage::windowsTakeTheTextsOfTheInstalledTranslator()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    BracketTranslator brackets;
    // Installed directly, without a choice in the window. Qt asks the translator installed last
    // first, so the brackets win over any other. A QTranslator removes itself from the application
    // when destroyed, so the next test does not see it.
    QCoreApplication::installTranslator(&brackets);
    // Rewrites the texts the widgets already hold. The results show that the source texts are the
    // English ones, although the window starts in Russian.
    f.retranslate();
    QCOMPARE(f.windowTitle(), QStringLiteral("<Velorn>"));
    QCOMPARE(f.Label18->caption(), QStringLiteral("<Enter your name>"));
    QCOMPARE(TextCompare::plain(f.updchk->text()), QStringLiteral("<Check for updates>"));
    QCOMPARE(f.Frame5->title(), QStringLiteral("<Read already>"));
    // The number stays outside the brackets: only the unit, with its two leading blanks, is
    // translated, and the value is put in front of it.
    QCOMPARE(f.Label11->caption(), QStringLiteral("0<  sec>"));
    // Still eleven rows, as in the other tests: the list is rewritten, not added to. Index 10 is
    // therefore the last row.
    QCOMPARE(f.List2->count(), 11);
    QCOMPARE(f.List2->item(10)->text(), QStringLiteral("<Help>"));
    QCOMPARE(f.Label12->caption(), QStringLiteral("Русский")); // a language's own name
    // Opens the update window while the brackets are installed; the next line dereferences
    // form4(), so the window has to exist as soon as trigger() returns.
    f.updchk->trigger();
    Form4& w = *f.windows.form4();
    QCOMPARE(w.windowTitle(), QStringLiteral("<Check for updates>"));
    QCOMPARE(w.Label2->caption(), QStringLiteral("<Check for updates is allowed>"));
    QCOMPARE(w.boxes()[8]->text(), QStringLiteral("<Sun>"));
}

void TestLanguage::noticesAreKnownInEveryLanguage()
{
    MainWindowFixture fx;
    fx.click(fx.form->Label13);
    // English is chosen, yet the Russian wording must be in the list too: it holds all languages,
    // English first, whatever the choice.
    COMPARE_TEXT(Texts::endNotice.inEveryLanguage(), QStringList({"End of text", "Конец"}));
    COMPARE_TEXT(Texts::chooseFileNotice.inEveryLanguage(),
                 QStringList({"Choose text file", "Выберите текстовый файл"}));
}

QTEST_MAIN(TestLanguage)
#include "TestLanguage.moc"
