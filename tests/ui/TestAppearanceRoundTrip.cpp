#include "Appearance.h"
#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "profile/ProfileRecords.h"
#include "ui/FontCustomisation.h"
#include "ui/Panel.h"
#include "ui/ReadingField.h"

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <functional>

class TestAppearanceRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenLooksComeBackAtTheNextLogin_data();
    void chosenLooksComeBackAtTheNextLogin();
    void longFacesAreStoredAsFarAsTheirRecordsHold();
    void aFaceCutShortFindsItsFamily_data();
    void aFaceCutShortFindsItsFamily();

private:
    // The profile a user saved at exit with the design looks, after a face put into the
    // record, stored as the record's encoding has it.
    static QByteArray profileWithFace(const ProfileRecords::Record& record, const QString& face);
};

namespace {
QByteArrayView recordOf(const QByteArray& file, const ProfileRecords::Record& r)
{
    return QByteArrayView(file).sliced(r.offset(), ProfileRecord::size);
}

QByteArray savedProfile(const std::function<void(Form1&)>& choose)
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    choose(*fx.form);
    fx.platform.answers.enqueue(Platform::AnswerYes); // to the registration
    fx.closeWindow();
    return fx.profile("Anna");
}
} // namespace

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

// The whole name stays in the control; its record keeps what it holds of it.
void TestAppearanceRoundTrip::longFacesAreStoredAsFarAsTheirRecordsHold()
{
    namespace R = ProfileRecords;
    const QString longName = "Velorn Very Long Family Name Test Font [Velorn Type]";
    const QByteArray file = savedProfile([&](Form1& f) {
        FontCustomisation::setFace(f.Text1, longName);
        FontCustomisation::setFace(f.File1, longName);
        QCOMPARE(f.Text1->font().family(), longName);
    });
    const auto text1 = ProfileRecord::readTagged(recordOf(file, R::text1Font));
    QVERIFY(text1);
    QCOMPARE(ProfileRecord::toText(*text1), std::optional<QString>(longName.left(36)));
    QCOMPARE(ProfileRecord::readCounted(recordOf(file, R::file1Font)),
             std::optional<QString>(longName.left(38)));
}

QByteArray TestAppearanceRoundTrip::profileWithFace(const ProfileRecords::Record& record,
                                                    const QString& face)
{
    QByteArray file = savedProfile([](Form1&) {});
    const auto bytes = record.number == ProfileRecords::file1Font.number
                           ? ProfileRecord::counted(face)
                           : ProfileRecord::tagged(face);
    if (!bytes)
        return {};
    file.replace(record.offset(), ProfileRecord::size, *bytes);
    return file;
}

void TestAppearanceRoundTrip::aFaceCutShortFindsItsFamily_data()
{
    namespace R = ProfileRecords;
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("control"); // that takes the record's face
    QTest::addColumn<QString>("face");
    QTest::newRow("reading field, one family begins so") << R::text1Font.number << "DejaVu Sans Mo"
                                                         << "Text1"
                                                         << "DejaVu Sans Mono";
    QTest::newRow("file list, a counted record") << R::file1Font.number << "DejaVu Math T"
                                                 << "File1"
                                                 << "DejaVu Math TeX Gyre";
    QTest::newRow("hints, passed on to the group") << R::hintFont.number << "DejaVu Math"
                                                   << "Label9"
                                                   << "DejaVu Math TeX Gyre";
    QTest::newRow("indications, passed on to the group")
        << R::indicationFont.number << "DejaVu Sans M"
        << "Text4"
        << "DejaVu Sans Mono";
    QTest::newRow("an installed family stays") << R::drive1Font.number << "DejaVu Sans"
                                               << "Drive1"
                                               << "DejaVu Sans";
    QTest::newRow("a face none begins with stays")
        << R::dir1Font.number << "Velorn Very Long Family Name Test"
        << "Dir1"
        << "Velorn Very Long Family Name Test";
}

void TestAppearanceRoundTrip::aFaceCutShortFindsItsFamily()
{
    QFETCH(int, record);
    QFETCH(QString, stored);
    QFETCH(QString, control);
    QFETCH(QString, face);
    const auto& all = ProfileRecords::all;
    const auto r = std::find_if(all.begin(), all.end(), [&](const ProfileRecords::Record& x) {
        return x.number == record;
    });
    QVERIFY(r != all.end());
    const QByteArray file = profileWithFace(*r, stored);
    QVERIFY(!file.isEmpty());
    MainWindowFixture fx;
    fx.putProfile("Anna", file);
    fx.logIn("Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QWidget* w = fx.form->findChild<QWidget*>(control);
    QVERIFY(w);
    QCOMPARE(w->font().family(), face);
    // What the login put back is what it found: the end asks nothing.
    fx.closeWindow();
    QVERIFY(fx.platform.boxes.isEmpty());
}

QTEST_MAIN(TestAppearanceRoundTrip)
#include "TestAppearanceRoundTrip.moc"
