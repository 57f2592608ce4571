#include "Appearance.h"
#include "MainWindowFixture.h"

#include "widgets/Panel.h"

#include <QListWidget>
#include <QTest>

class TestAppearanceRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenLooksComeBackAtTheNextLogin_data();
    void chosenLooksComeBackAtTheNextLogin();
};

void TestAppearanceRoundTrip::chosenLooksComeBackAtTheNextLogin_data()
{
    QTest::addColumn<QString>("indicationFace");
    QTest::addColumn<bool>("stored");
    QTest::newRow("every face stored") << "DejaVu Sans Mono" << true;
    // No byte in the code page for it: that face alone is lost, the profile is not.
    QTest::newRow("indication face outside the code page") << "Noto Sans 中文" << false;
}

// Every colour and face chosen through the two lists, saved at exit, is back after the next
// login: the leaders from the profile, the other members through the group appliers.
void TestAppearanceRoundTrip::chosenLooksComeBackAtTheNextLogin()
{
    QFETCH(QString, indicationFace);
    QFETCH(bool, stored);
    using Pick = ScriptedPlatform::Pick;
    QMap<QString, qint32> colours;
    QMap<QString, QString> faces;
    QMap<QString, QString> designFaces;
    QByteArray profile;
    {
        MainWindowFixture fx;
        fx.logIn("Anna");
        Form1& f = *fx.form;
        designFaces = Appearance::faces(f);
        fx.click(f.Frame6);
        for (int item = 0; item < f.List2->count(); ++item) {
            fx.platform.picks.enqueue(Pick::colour(0x00102030 + item * 0x00050301));
            fx.clickItem(f.List2, item);
        }
        const QStringList chosenFaces{"DejaVu Serif", "Liberation Mono", "FreeSans",
                                      "Шрифт папок",  indicationFace,    "DejaVu Sans"};
        for (int item = 0; item < f.List1->count(); ++item) {
            fx.platform.picks.enqueue(Pick::face(chosenFaces[item]));
            fx.clickItem(f.List1, item);
        }
        QVERIFY(fx.platform.picks.isEmpty());
        colours = Appearance::colours(f);
        faces = Appearance::faces(f);
        fx.platform.answers.enqueue(Platform::AnswerYes); // to the registration
        fx.closeWindow();
        QCOMPARE(fx.platform.boxes.size(), 1);
        profile = fx.profile("Anna");
    }
    MainWindowFixture fx;
    fx.putProfile("Anna", profile);
    fx.logIn("Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QMap<QString, QString> expectedFaces = faces;
    if (!stored)
        for (const char* name :
             {"Label3", "Label6", "Label11", "Label2", "Label20", "Text2", "Text4"})
            expectedFaces[name] = designFaces[name];
    const QMap<QString, qint32> coloursAfter = Appearance::colours(*fx.form);
    for (auto it = colours.begin(); it != colours.end(); ++it)
        QVERIFY2(coloursAfter[it.key()] == it.value(), qPrintable(it.key()));
    QCOMPARE(Appearance::faces(*fx.form), expectedFaces);
}

QTEST_MAIN(TestAppearanceRoundTrip)
#include "TestAppearanceRoundTrip.moc"
