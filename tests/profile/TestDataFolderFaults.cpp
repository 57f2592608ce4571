// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A data folder the profile cannot live in, and a disk that takes no more bytes: the program
// goes through its usual login and exit, asks its usual question, keeps the old profile whole
// and says nothing more, as nothing in the exit claims a save went well.
#include "StoredProfile.h"

#include "widgets/ControlColours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>

namespace {

enum class Fault { FolderIsAFile, FolderCannotBeMade, FolderReadOnly, DiskFull, DiskFillsUp };

// Writes past the given size fail, as on a full disk, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end of the process
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};

const auto ownerAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

class TestDataFolderFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noDataFolder_data();
    void noDataFolder();
    void profileCannotBeReplaced_data();
    void profileCannotBeReplaced();
};

void TestDataFolderFaults::noDataFolder_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("a file where the folder should be") << int(Fault::FolderIsAFile);
    // Its name leads into a file, so not even the owner of everything can make it.
    QTest::newRow("a folder that cannot be made") << int(Fault::FolderCannotBeMade);
}

// The user is new, is asked to register, and Yes stores nothing; what stands in the folder's
// place is left as it was.
void TestDataFolderFaults::noDataFolder()
{
    QFETCH(int, fault);
    MainWindowFixture fx;
    const QString folder = QDir::cleanPath(fx.dataDir());
    QVERIFY(QDir(folder).removeRecursively());
    const QString blocker = fx.platform.home.filePath("blocker");
    {
        QFile file(Fault(fault) == Fault::FolderIsAFile ? folder : blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("mine"), qint64(4));
    }
    if (Fault(fault) == Fault::FolderCannotBeMade) {
        QVERIFY(QFile::link(blocker + "/Velorn", folder));
        QVERIFY(!QDir().mkpath(folder));
    }
    const QStringList before = filesUnder(fx.platform.home.path());

    logInAs(fx, "Anna");
    QVERIFY(fx.form->st.loggedIn);
    QVERIFY(fx.form->st.isNewUser);
    fx.form->st.readingStarted = true;
    fx.platform.answers.enqueue(Platform::AnswerYes);
    fx.closeWindow();
    QCOMPARE(fx.platform.boxes.size(), 1); // the registration question, nothing more
    QCOMPARE(fx.platform.ended, 1);
    QCOMPARE(filesUnder(fx.platform.home.path()), before);
    QFile kept(Fault(fault) == Fault::FolderIsAFile ? folder : blocker);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("mine"));
}

void TestDataFolderFaults::profileCannotBeReplaced_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("changed");
    for (const bool changed : {true, false}) {
        const char* what = changed ? "save asked" : "silent save";
        QTest::addRow("read-only folder, %s", what) << int(Fault::FolderReadOnly) << changed;
        QTest::addRow("full disk, %s", what) << int(Fault::DiskFull) << changed;
        QTest::addRow("disk filling up in the write, %s", what)
            << int(Fault::DiskFillsUp) << changed;
    }
}

// A registered user who read and maybe changed a colour: every writer at exit fails, the old
// profile stays byte for byte, no copy is left behind, and the program ends as usual.
void TestDataFolderFaults::profileCannotBeReplaced()
{
    QFETCH(int, fault);
    QFETCH(bool, changed);
    MainWindowFixture fx;
    const QByteArray stored = Stored().bytes();
    fx.putProfile("Anna", stored);
    logInAs(fx, "Anna");
    QVERIFY(!fx.form->st.isNewUser);
    const QStringList before = filesUnder(fx.platform.home.path());
    const QString folder = fx.dataDir();
    if (Fault(fault) == Fault::FolderReadOnly) {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(folder + "probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QVERIFY(QFile::setPermissions(folder, ownerAll));
            QSKIP("this user writes into read-only folders");
        }
    }
    if (changed)
        ControlColours::setBackColour(fx.form->Text1, 0x00123456);
    fx.form->st.readingStarted = true;
    fx.form->st.lastFileName = QStringLiteral("other.txt");
    fx.form->session.setProgress(50, fx.form->session.charsRead());
    if (changed)
        fx.platform.answers.enqueue(Platform::AnswerYes);

    switch (Fault(fault)) {
    case Fault::FolderReadOnly: {
        fx.closeWindow();
        QVERIFY(QFile::setPermissions(folder, ownerAll));
        break;
    }
    case Fault::DiskFull: {
        const FileSizeLimit full(0);
        fx.closeWindow();
        break;
    }
    case Fault::DiskFillsUp: {
        const FileSizeLimit full(stored.size() / 2);
        fx.closeWindow();
        break;
    }
    default: QFAIL("not a fault of the profile's writing");
    }

    QCOMPARE(fx.platform.boxes.size(), changed ? 1 : 0);
    QCOMPARE(fx.platform.ended, 1);
    QCOMPARE(fx.profile("Anna"), stored);
    QCOMPARE(filesUnder(fx.platform.home.path()), before);
}

QTEST_MAIN(TestDataFolderFaults)
#include "TestDataFolderFaults.moc"
