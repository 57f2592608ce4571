// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredProfile.h"

#include "profile/ProfileFile.h"
#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"
#include "ui/FontCustomisation.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <limits>

using namespace ProfileRecord;

namespace {
// What a login made of a profile, to compare two logins.
struct Outcome {
    bool newUser = false;
    bool fileLeft = false;
    ProfileSettings settings;
    std::optional<QString> lastFileName;
    QString savedFileName;
    double savedPercent = 0;
    std::array<bool, 9> updateChecks{};

    bool operator==(const Outcome&) const = default;
};

// Past the bound of what a writer carries over.
QByteArray longTail()
{
    QByteArray tail;
    for (int i = 0; tail.size() < ProfileFile::keptTail + 5000; ++i)
        tail += QByteArray::number(i) + ' ';
    return tail;
}

// For as long as it lives, file permissions bind this process as they bind any user, even
// when it runs as root: the capabilities that override them are out of effect.
class PermissionsBind {
public:
    PermissionsBind()
    {
        if (syscall(SYS_capget, &m_header, m_saved.data()) != 0)
            return;
        auto bound = m_saved;
        bound[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = syscall(SYS_capset, &m_header, bound.data()) == 0;
    }
    ~PermissionsBind()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved.data());
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_saved{};
    bool m_changed = false;
};

Outcome logInWith(const QByteArray& file)
{
    MainWindowFixture fx;
    fx.putProfile("Anna", file);
    logInAs(fx, "Anna");
    const AppState& st = fx.form->st;
    Outcome out;
    out.newUser = st.isNewUser;
    out.fileLeft = fx.hasProfile("Anna");
    out.settings = ProfileSettings::capture(*fx.form, fx.form->session);
    out.lastFileName = st.lastFileName;
    out.savedFileName = st.savedFileName;
    out.savedPercent = st.savedPercent;
    out.updateChecks = st.updateChecks;
    return out;
}
} // namespace

class TestDamagedProfile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void brokenPercent_data();
    void brokenPercent();
    void cutAtEveryLength_data();
    void cutAtEveryLength();
    void notARegularFile_data();
    void notARegularFile();
    void fileThatCannotBeReadIsLeftAlone_data();
    void fileThatCannotBeReadIsLeftAlone();
    void bytesPastTheRecords_data();
    void bytesPastTheRecords();
    void bytesBeyondTheBoundAreDropped();
    void faceThatCannotBeStored();
};

void TestDamagedProfile::brokenPercent_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("title"); // of the offer to continue book.txt

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN") << *tagged(nan) << false << "";
    QTest::newRow("NaN as a float")
        << *tagged(std::numeric_limits<float>::quiet_NaN()) << false << "";
    QTest::newRow("infinity") << *tagged(inf) << false << "";
    QTest::newRow("minus infinity") << *tagged(-inf) << false << "";
    QTest::newRow("negative") << *tagged(-5.0) << false << "";
    QTest::newRow("just below 0") << *tagged(-1e-300) << false << "";
    QTest::newRow("huge") << *tagged(1e300) << false << "";
    QTest::newRow("beyond 64 bits") << *tagged(1e19) << false << "";
    QTest::newRow("above a thousand million") << *tagged(1.0000001e9) << false << "";
    QTest::newRow("a thousand million") << *tagged(1e9) << true << "Read 1000000000  %";
    QTest::newRow("over 100") << *tagged(160.0) << true << "Read 160  %";
    QTest::newRow("as an integer") << *tagged(qint16(40)) << true << "Read 40  %";
    QTest::newRow("0") << *tagged(0.0) << true << "Read 0  simbols";
    QTest::newRow("minus 0") << *tagged(-0.0) << true << "Read 0  simbols";
}

// A broken percent is unreadable like a value of the wrong type: the profile is discarded.
void TestDamagedProfile::brokenPercent()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, loaded);
    QFETCH(QString, title);
    MainWindowFixture fx;
    fx.putProfile("Anna", Stored().with(R::savedPercent, record).bytes());
    logInAs(fx, "Anna");
    Form1& f = *fx.form;
    QCOMPARE(f.st.isNewUser, !loaded);
    QCOMPARE(fx.hasProfile("Anna"), loaded);
    QVERIFY(std::isfinite(f.st.savedPercent) && f.st.savedPercent >= 0);
    if (!loaded) {
        QCOMPARE(f.st.savedPercent, 0.0);
        return;
    }
    fx.writeText("book.txt", QByteArray(300, 'a'));
    fx.chooseText("book.txt");
    fx.platform.answers.enqueue(Platform::AnswerNo);
    fx.click(f.Label9);
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].title, title);
}

void TestDamagedProfile::cutAtEveryLength_data()
{
    QTest::addColumn<int>("length");
    for (int length = 0; length <= Stored().bytes().size(); ++length)
        QTest::addRow("%d bytes", length) << length;
}

// A file cut at any length reads as the same bytes followed by zeros.
void TestDamagedProfile::cutAtEveryLength()
{
    QFETCH(int, length);
    const QByteArray golden = Stored().bytes();
    // Record 20 holds the last value that cannot read as zeros: an empty colour text.
    const qsizetype firstLoaded = R::file1Text.offset() + 2 + 11;
    const QByteArray cut = golden.left(length);
    const Outcome got = logInWith(cut);
    QVERIFY(got == logInWith(cut + QByteArray(golden.size() - length, '\0')));
    QCOMPARE(got.newUser, length < firstLoaded);
    if (length >= firstLoaded) {
        QCOMPARE(got.settings.fixedInterval, 250);
        QCOMPARE(got.settings.fixedSymbols, 60);
        QCOMPARE(got.settings.hintColour, 255);
        QCOMPARE(got.settings.file1Text, -2147483640);
    }
    if (length == golden.size())
        QCOMPARE(got.savedPercent, 12.5);
}

void TestDamagedProfile::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("a device") << "/dev/zero";
    QTest::newRow("an empty device") << "/dev/null";
}

// Only a regular file is a profile. Anything else under the name is neither waited on, read
// without end, deleted nor replaced: the user is new and nothing can be stored.
void TestDamagedProfile::notARegularFile()
{
    QFETCH(QString, kind);
    MainWindowFixture fx;
    const QString path = fx.profilePath("Anna");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, path));
    const QStringList before = filesUnder(fx.platform.home.path());

    logInAs(fx, "Anna");
    QVERIFY(fx.form->st.isNewUser);
    QCOMPARE(fx.form->session.interval(false), 100);
    QVERIFY(fx.form->st.loggedIn);
    fx.form->st.readingStarted = true;
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow(); // Yes to the registration
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.ended, 1);
    QCOMPARE(filesUnder(fx.platform.home.path()), before);
    const QFileInfo info(path);
    if (kind == "fifo")
        QVERIFY(!info.isFile() && !info.isSymLink() && info.exists());
    else
        QCOMPARE(info.symLinkTarget(), kind);
}

void TestDamagedProfile::fileThatCannotBeReadIsLeftAlone_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing changed") << false;
    QTest::newRow("a colour changed") << true;
}

// A whole profile the user may not read today: one error box names it and says why, the run
// goes on with the defaults, and at the exit the file is neither replaced nor offered for
// registration, though it can be read by then.
void TestDamagedProfile::fileThatCannotBeReadIsLeftAlone()
{
    QFETCH(bool, changed);
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    const QString path = fx.profilePath("Anna");
    const QStringList before = filesUnder(fx.platform.home.path());
    QVERIFY(QFile::setPermissions(path, {}));
    {
        const PermissionsBind bind;
        if (QFile probe(path); probe.open(QIODevice::ReadOnly)) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QSKIP("this process reads files without read permission");
        }
        logInAs(fx, "Anna");
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    const AppState& st = fx.form->st;
    QVERIFY(st.loggedIn);
    QVERIFY(st.isNewUser);
    QCOMPARE(fx.form->session.interval(false), 100);
    QCOMPARE(fx.form->HScroll1->value(), 100);
    QCOMPARE(fx.platform.boxes.size(), 1);
    const ScriptedPlatform::Box box = fx.platform.boxes.first();
    QCOMPARE(box.style, int(Platform::OkCritical));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QVERIFY2(box.text.startsWith(QStringLiteral("The user's settings file cannot be read.")),
             qPrintable(box.text));
    QVERIFY2(box.text.endsWith("\n\n" + path + "\nPermission denied"), qPrintable(box.text));
    QCOMPARE(fx.profile("Anna"), stored);

    if (changed)
        ControlColours::setBackColour(fx.form->Text1, 0x00123456);
    fx.form->st.readingStarted = true;
    fx.form->st.lastFileName = QStringLiteral("other.txt");
    fx.form->session.setProgress(50, fx.form->session.charsRead());
    fx.closeWindow(); // a question here would find no answer queued
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.ended, 1);
    QCOMPARE(fx.profile("Anna"), stored);
    QCOMPARE(filesUnder(fx.platform.home.path()), before);
}

void TestDamagedProfile::bytesPastTheRecords_data()
{
    QTest::addColumn<int>("kept");
    QTest::newRow("a few") << 100;
    QTest::newRow("one below the bound") << ProfileFile::keptTail - 1;
    QTest::newRow("at the bound") << ProfileFile::keptTail;
}

// Bytes past the records are carried over by a writer, up to a bound.
void TestDamagedProfile::bytesPastTheRecords()
{
    QFETCH(int, kept);
    MainWindowFixture fx;
    fx.putProfile("Anna", Stored().bytes() + longTail().left(kept));
    logInAs(fx, "Anna");
    QVERIFY(!fx.form->st.isNewUser);
    fx.form->profile.DataRecordWrite();
    QCOMPARE(fx.profile("Anna"), Stored().bytes() + longTail().left(kept));
}

void TestDamagedProfile::bytesBeyondTheBoundAreDropped()
{
    MainWindowFixture fx;
    fx.putProfile("Anna", Stored().bytes() + longTail());
    logInAs(fx, "Anna");
    QVERIFY(!fx.form->st.isNewUser);
    fx.form->st.lastFileName = QStringLiteral("next.txt");
    fx.form->profile.RecordReadInformation();
    QCOMPARE(fx.profile("Anna"), Stored().with(R::lastFileName, *tagged(QStringLiteral("next.txt")))
                                         .with(R::savedPercent, *tagged(0.0))
                                         .bytes() +
                                     longTail().left(ProfileFile::keptTail));
}

// A face whose name has no bytes in the code page costs only itself: the next login keeps the
// control's own face and brings back everything else. One longer than its record is stored
// as far as the record holds it and comes back so, no installed family beginning with it.
void TestDamagedProfile::faceThatCannotBeStored()
{
    MainWindowFixture first;
    first.logIn("Anna");
    Form1& f = *first.form;
    const ProfileSettings design = ProfileSettings::capture(f, f.session);
    FontCustomisation::setFace(f.Text1, QString(37, 'T'));  // 36 fit a tagged record
    FontCustomisation::setFace(f.File1, QString(39, 'F'));  // 38 fit a counted one
    FontCustomisation::setFace(f.Label3, "Noto Sans 中文"); // no byte for it
    FontCustomisation::setFace(f.Frame1, QString(36, 'H'));
    FontCustomisation::setFace(f.Dir1, "Шрифт списка папок");
    ControlColours::setBackColour(f.Text1, 0x00102030);
    ControlColours::setTextColour(f.File1, 0x00405060);
    f.HScroll1->setValue(250);
    f.HScroll2->setValue(70);
    f.session.setValues(true, f.session.symbols(true), 450);
    f.st.updateChecks[2] = true;
    const ProfileSettings chosen = ProfileSettings::capture(f, f.session);
    first.platform.answers.enqueue(Platform::AnswerYes);
    first.closeWindow(); // Yes to the registration
    QCOMPARE(first.platform.boxes.size(), 1);
    QVERIFY(first.hasProfile("Anna"));

    MainWindowFixture second;
    second.putProfile("Anna", first.profile("Anna"));
    second.logIn("Anna");
    QVERIFY(!second.form->st.isNewUser);
    QVERIFY(second.hasProfile("Anna"));
    ProfileSettings expected = chosen;
    expected.text1Font = QString(36, 'T');
    expected.file1Font = QString(38, 'F');
    expected.indicationFont = design.indicationFont;
    const ProfileSettings got = ProfileSettings::capture(*second.form, second.form->session);
    QCOMPARE(got.hintFont, QString(36, 'H'));
    QCOMPARE(got.text1Font, QString(36, 'T'));
    QCOMPARE(got.file1Font, QString(38, 'F'));
    QCOMPARE(got.indicationFont, design.indicationFont);
    QCOMPARE(got.fixedInterval, 250);
    QCOMPARE(got.fixedSymbols, 70);
    QVERIFY(got == expected);
    QVERIFY(second.form->st.updateChecks[2]);
    QCOMPARE(second.form->Label2->font().family(), design.indicationFont);
    // Nothing changed since this login: no question at the end.
    second.closeWindow();
    QVERIFY(second.platform.boxes.isEmpty());
    QVERIFY(second.hasProfile("Anna"));
}

QTEST_MAIN(TestDamagedProfile)
#include "TestDamagedProfile.moc"
