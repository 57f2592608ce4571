#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "ui/ClickLabel.h"
#include "ui/ControlColours.h"
#include "ui/FontCustomisation.h"
#include "ui/ReadingField.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {
constexpr int rec = ProfileRecord::size;

QByteArray settingsPart(const QByteArray& file)
{
    return file.left(22 * rec);
}
QByteArray readingPart(const QByteArray& file)
{
    return file.mid(22 * rec, 2 * rec);
}
QByteArray updatePart(const QByteArray& file)
{
    return file.mid(24 * rec);
}

// Anna's profile as her first run left it: registered, nothing read.
QByteArray registeredProfile()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    fx.closeWindow();
    return fx.profile("Anna");
}

void readAWhile(MainWindowFixture& fx)
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    fx.startReading("book.txt", text);
    fx.tick(2);
}
} // namespace

class TestShutdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheLoginNothingIsAsked();
    void registeredAndUnchanged();
    void registeredChangedYes();
    void registeredChangedNo();
    void newUserYesWithoutReading();
    void newUserNoAfterReading();
    void colourChangedAndBack();
    void unreadableProfileAsksToRegister();
    void unconfirmedEntryIsNotCompared();

private:
    QByteArray m_registered;
};

void TestShutdown::beforeTheLoginNothingIsAsked()
{
    for (bool languageChosen : {false, true}) {
        MainWindowFixture fx;
        if (languageChosen)
            fx.click(fx.form->Label13);
        QFile clip(fx.dataDir() + "clipboard&&&.txt");
        QVERIFY(clip.open(QIODevice::WriteOnly));
        clip.close();
        fx.closeWindow();
        QVERIFY(fx.platform.boxes.isEmpty());
        QCOMPARE(fx.platform.ended, 1);
        QVERIFY(fx.form->isHidden());
        QVERIFY(QDir(fx.dataDir()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

void TestShutdown::registeredAndUnchanged()
{
    const QByteArray before = registeredProfile();
    QCOMPARE(before.size(), 33 * rec);
    QCOMPARE(readingPart(before), QByteArray(2 * rec, '\0'));
    for (bool reading : {false, true}) {
        MainWindowFixture fx;
        fx.putProfile("Anna", before);
        fx.logIn("Anna");
        if (reading)
            readAWhile(fx);
        fx.form->st.updateChecks = {true, false, true, true, false, false, false, false, true};
        fx.closeWindow();
        QVERIFY(fx.platform.boxes.isEmpty());
        QCOMPARE(fx.platform.ended, 1);
        const QByteArray after = fx.profile("Anna");
        QCOMPARE(settingsPart(after), settingsPart(before));
        QCOMPARE(readingPart(after) == readingPart(before), !reading);
        if (reading)
            QCOMPARE(readingPart(after).left(rec), *ProfileRecord::tagged(QString("book.txt")));
        QCOMPARE(after.mid(24 * rec, rec), *ProfileRecord::tagged(qint16(1)));
        QCOMPARE(after.mid(25 * rec, rec), *ProfileRecord::tagged(qint16(0)));
        QCOMPARE(after.mid(32 * rec, rec), *ProfileRecord::tagged(qint16(1)));
    }
}

void TestShutdown::registeredChangedYes()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna", true);
    FontCustomisation::setFace(fx.form->Drive1, "DejaVu Serif");
    fx.form->st.updateChecks[0] = true;
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    const auto& box = fx.platform.boxes[0];
    QCOMPARE(box.text, QStringLiteral("Save changes to user  <<<  Anna  >>>  ?"));
    QCOMPARE(box.title, QStringLiteral("Closing program"));
    QCOMPARE(box.style, Platform::YesNo | Platform::Question);
    QVERIFY(fx.form->st.savePromptShown);
    QCOMPARE(fx.platform.ended, 1);
    const QByteArray after = fx.profile("Anna");
    QCOMPARE(after.mid(14 * rec, rec), *ProfileRecord::tagged(QString("DejaVu Serif")));
    QCOMPARE(after.mid(24 * rec, rec), *ProfileRecord::tagged(qint16(1)));
}

void TestShutdown::registeredChangedNo()
{
    const QByteArray before = registeredProfile();
    MainWindowFixture fx;
    fx.putProfile("Anna", before);
    fx.logIn("Anna");
    readAWhile(fx);
    fx.form->Text1->setFocus();
    ControlColours::setTextColour(fx.form->Label3, 0x00FF0000);
    fx.form->st.updateChecks[1] = true;
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text,
             QStringLiteral("Сохранить настройки для пользователя  <<<  Anna  >>>  ?"));
    QCOMPARE(fx.platform.boxes[0].title, QStringLiteral("Завершение работы"));
    const QByteArray after = fx.profile("Anna");
    QCOMPARE(settingsPart(after), settingsPart(before));
    QCOMPARE(updatePart(after), updatePart(before));
    QCOMPARE(readingPart(after).left(rec), *ProfileRecord::tagged(QString("book.txt")));
    QCOMPARE(readingPart(after).mid(rec), *ProfileRecord::tagged(fx.form->st.percentRead));
}

void TestShutdown::newUserYesWithoutReading()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text,
             QStringLiteral("Зарегистрировать пользователя  <<<  Anna  >>>  ?"));
    const QByteArray file = fx.profile("Anna");
    QCOMPARE(file.size(), 33 * rec);
    QCOMPARE(file.mid(6 * rec, 4), QByteArray::fromHex("02006400"));
    QCOMPARE(readingPart(file), QByteArray(2 * rec, '\0'));

    MainWindowFixture next;
    next.putProfile("Anna", file);
    next.logIn("Anna");
    QVERIFY(!next.form->st.isNewUser);
    QVERIFY(!next.form->st.lastFileName.has_value());
    QVERIFY(next.form->st.savedFileName.isEmpty());
}

void TestShutdown::newUserNoAfterReading()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    readAWhile(fx);
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QVERIFY(!fx.hasProfile("Anna"));
    QVERIFY(!fx.form->Timer1->isActive());
    QCOMPARE(fx.platform.ended, 1);
}

void TestShutdown::colourChangedAndBack()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna");
    const qint32 was = ControlColours::backColour(fx.form->Dir1);
    ControlColours::setBackColour(fx.form->Dir1, 0x00000000);
    ControlColours::setBackColour(fx.form->Dir1, was);
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
}

void TestShutdown::unreadableProfileAsksToRegister()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile().left(10 * rec + 1));
    fx.logIn("Anna", true);
    QVERIFY(fx.form->st.isNewUser);
    FontCustomisation::setFace(fx.form->Drive1, "DejaVu Serif");
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text, QStringLiteral("Register user  <<<  Anna  >>>  ?"));
    QVERIFY(!fx.hasProfile("Anna"));
}

void TestShutdown::unconfirmedEntryIsNotCompared()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", registeredProfile());
    fx.logIn("Anna");
    Form1& f = *fx.form;
    fx.click(f.Label6); // the entry box for the time
    QVERIFY(f.Text4->isVisible());
    f.Text4->setText("300");
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
    QVERIFY(f.Text4->isHidden());
    QCOMPARE(f.st.fixedInterval, 100);
}

QTEST_MAIN(TestShutdown)
#include "TestShutdown.moc"
