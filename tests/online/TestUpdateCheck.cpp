// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalHttpServer.h"
#include "MainWindowFixture.h"
#include "StoredProfile.h"

#include "online/OnlineSettings.h"
#include "online/UpdateRules.h"
#include "platform/HttpClient.h"

#include <QDir>
#include <QTest>

#include <cstring>

namespace {
QByteArray versionFile(qint32 release)
{
    QByteArray bytes(40, '\0');
    const quint16 tag = 3;
    std::memcpy(bytes.data(), &tag, 2);
    std::memcpy(bytes.data() + 2, &release, 4);
    return bytes;
}

const QString prompt =
    QStringLiteral("На сайте разработчика выложена новая версия программы\r\nСкачать файл ?");
} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newerReleaseAsksAndYesOpensTheArchive();
    void thisReleaseAsksNothing();
    void badAnswersAreLikeNoFile_data();
    void badAnswersAreLikeNoFile();
    void oneDownloadARunButThePromptAgain();
    void noServerNoRequest();
    void checkNow_data();
    void checkNow();
    void englishTexts();
    void exitCheckComesBeforeTheSaveQuestion_data();
    void exitCheckComesBeforeTheSaveQuestion();
    void startCheckRunsAfterALoginThatLoadedTheBoxes();

private:
    Form1& form() { return *fx->form; }
    void check()
    {
        form().updates.CheckForNewVersion();
        form().updates.DowloadUpdatesFromWebSite();
    }
    QString archive() const { return server->base().toString() + "/prog/Velorn.zip"; }
    bool versionFileLeft() const { return QFile::exists(fx->dataDir() + "vlvers.cvf"); }

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<MainWindowFixture> fx;
};

void TestUpdateCheck::init()
{
    server = std::make_unique<LocalHttpServer>();
    http = std::make_unique<HttpClient>();
    qputenv("VELORN_UPDATE_URL", server->base().toString().toUtf8());
    qputenv("VELORN_CONNECTION_TEST_URL", "");
    fx = std::make_unique<MainWindowFixture>();
    fx->platform.network = http.get();
}

void TestUpdateCheck::cleanup()
{
    fx.reset();
    http.reset();
    server.reset();
    qunsetenv("VELORN_UPDATE_URL");
    qunsetenv("VELORN_CONNECTION_TEST_URL");
}

void TestUpdateCheck::newerReleaseAsksAndYesOpensTheArchive()
{
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050313)});
    fx->logIn();
    fx->platform.answers.enqueue(Platform::AnswerYes);
    check();
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text, prompt);
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Проверка обновлений"));
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::YesNoInformation));
    QCOMPARE(fx->platform.opened, QList<QUrl>({QUrl(archive())}));
    QVERIFY(form().updates.versionFileRead());
    QVERIFY(!versionFileLeft());
    QVERIFY(form().isEnabled()); // given back after the wait

    fx->platform.answers.enqueue(Platform::AnswerNo);
    check();
    QCOMPARE(fx->platform.opened.size(), 1); // No does nothing more
}

void TestUpdateCheck::thisReleaseAsksNothing()
{
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050312)});
    fx->logIn();
    check();
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY(fx->platform.opened.isEmpty());
    QCOMPARE(server->requests, QStringList({"/prog/vlvers.cvf"}));
}

void TestUpdateCheck::badAnswersAreLikeNoFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::newRow("not found") << 404 << versionFile(20050313) << false;
    QTest::newRow("server error") << 500 << QByteArray() << false;
    QTest::newRow("an empty body") << 200 << QByteArray() << false;
    QTest::newRow("garbage") << 200 << QByteArray("<html>\xff\xfe garbage</html>") << false;
    QTest::newRow("over the size limit")
        << 200 << (versionFile(20050313) + QByteArray(OnlineSettings::versionFileLimit, 'x'))
        << false;
    QTest::newRow("a server that never answers") << 200 << QByteArray() << true;
}

void TestUpdateCheck::badAnswersAreLikeNoFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    server->serve("/prog/vlvers.cvf", {status, body, silent});
    fx->logIn();
    QFile stale(fx->dataDir() + "vlvers.cvf"); // as an older run may have left it
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(versionFile(20991231));
    stale.close();
    check(); // a server that never answers is given up at the request's deadline
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY(!form().updates.versionFileRead());
    QVERIFY(!versionFileLeft());
    QVERIFY(form().isEnabled());

    // A later check tries again.
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050313)});
    fx->platform.answers.enqueue(Platform::AnswerNo);
    check();
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text, prompt);
}

void TestUpdateCheck::oneDownloadARunButThePromptAgain()
{
    server->serve("/prog/vlvers.cvf", {200, versionFile(20060101)});
    fx->logIn();
    fx->platform.answers.enqueue(Platform::AnswerNo);
    check();
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050101)}); // not asked for again
    fx->platform.answers.enqueue(Platform::AnswerNo);
    check();
    QCOMPARE(server->requests.size(), 1);
    QCOMPARE(fx->platform.boxes.size(), 2);
    QCOMPARE(fx->platform.boxes[1].text, prompt);
}

void TestUpdateCheck::noServerNoRequest()
{
    qputenv("VELORN_UPDATE_URL", "");
    fx->logIn();
    check();
    form().updates.DownloadUpdate();
    QVERIFY(fx->platform.requests.isEmpty());
    QVERIFY(fx->platform.opened.isEmpty());
    QVERIFY(fx->platform.boxes.isEmpty());
    form().updates.CheckNow(); // with neither server, the computer counts as offline
    QVERIFY(fx->platform.requests.isEmpty());
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text, QStringLiteral("Ваш компьютер не подключён к Интернету"));
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Проверка соединения"));
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::OkInformation));
}

void TestUpdateCheck::checkNow_data()
{
    QTest::addColumn<bool>("testPage"); // a connection-test page is set
    QTest::addColumn<bool>("online");
    QTest::addColumn<qint32>("release");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("asked"); // paths the update server was asked for
    const QString offline = QStringLiteral("Ваш компьютер не подключён к Интернету");
    QTest::newRow("offline") << true << false << 20050313 << QStringList{offline} << QStringList{};
    QTest::newRow("no updates") << true << true << 20050312
                                << QStringList{"Обновлений не обнаружено"}
                                << QStringList{"/prog/vlvers.cvf"};
    QTest::newRow("an update") << true << true << 20050313 << QStringList{prompt}
                               << QStringList{"/prog/vlvers.cvf"};
    QTest::newRow("the update server tests the connection")
        << false << true << 20050312 << QStringList{"Обновлений не обнаружено"}
        << QStringList{"/", "/prog/vlvers.cvf"};
}

void TestUpdateCheck::checkNow()
{
    QFETCH(bool, testPage);
    QFETCH(bool, online);
    QFETCH(qint32, release);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, asked);
    LocalHttpServer testSite;
    testSite.serve("/", {200, "<html>home</html>"});
    if (testPage)
        qputenv("VELORN_CONNECTION_TEST_URL", testSite.base().toString().toUtf8());
    server->serve("/prog/vlvers.cvf", {200, versionFile(release)});
    if (!online) {
        fx->platform.network = nullptr;
        fx->platform.online = false;
    }
    fx->logIn();
    if (boxes.contains(prompt))
        fx->platform.answers.enqueue(Platform::AnswerNo);
    form().updates.CheckNow();
    QStringList shown;
    for (const auto& box : fx->platform.boxes)
        shown << box.text;
    QCOMPARE(shown, boxes);
    QCOMPARE(server->requests, asked);
    QCOMPARE(testSite.requests.size(), testPage && online ? 1 : 0);
}

void TestUpdateCheck::englishTexts()
{
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050313)});
    fx->logIn("Anna", true);
    fx->platform.network = nullptr;
    fx->platform.online = false;
    form().updates.CheckNow();
    fx->platform.network = http.get();
    fx->platform.answers.enqueue(Platform::AnswerNo);
    check();
    QCOMPARE(fx->platform.boxes.size(), 2);
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Checing connection"));
    QCOMPARE(fx->platform.boxes[0].text,
             QStringLiteral("Your computer is not connected to Internet"));
    QCOMPARE(fx->platform.boxes[1].title, QStringLiteral("Check for updates"));
    QCOMPARE(fx->platform.boxes[1].text,
             QStringLiteral("A new version of the program is available on the author's web "
                            "site\r\nDo you want to download it ?"));
}

void TestUpdateCheck::exitCheckComesBeforeTheSaveQuestion_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("checked");
    QTest::newRow("on a Monday") << QDate(2026, 12, 21) << true;
    QTest::newRow("on a Tuesday") << QDate(2026, 12, 22) << false;
}

void TestUpdateCheck::exitCheckComesBeforeTheSaveQuestion()
{
    QFETCH(QDate, today);
    QFETCH(bool, checked);
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050313)});
    fx->platform.date = today;
    fx->logIn("Boris");
    // "Check when finish" and Monday.
    form().st.updateChecks = {false, true, true, false, false, false, false, false, false};
    if (checked)
        fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->platform.answers.enqueue(Platform::AnswerNo); // not registered
    fx->closeWindow();
    QStringList titles;
    for (const auto& box : fx->platform.boxes)
        titles << box.title;
    QStringList expected{"Завершение работы"};
    if (checked)
        expected.prepend("Проверка обновлений");
    QCOMPARE(titles, expected);
}

void TestUpdateCheck::startCheckRunsAfterALoginThatLoadedTheBoxes()
{
    server->serve("/prog/vlvers.cvf", {200, versionFile(20050313)});
    fx->platform.date = QDate(2026, 12, 22); // a Tuesday
    Stored stored;
    stored.with(ProfileRecords::updateChecks[UpdateRules::atStart],
                *ProfileRecord::tagged(qint16(1)));
    stored.with(ProfileRecords::updateChecks[UpdateRules::dayBox(2)], // Tuesday
                *ProfileRecord::tagged(qint16(1)));
    fx->putProfile("Vera", stored.bytes());
    QVERIFY(fx->platform.requests.isEmpty()); // the window's load found no user's boxes
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->logIn("Vera");
    QCOMPARE(form().Label1->caption(), QStringLiteral("3"));
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].text, prompt);
    QCOMPARE(fx->platform.opened, QList<QUrl>({QUrl(archive())}));
}

QTEST_MAIN(TestUpdateCheck)
#include "TestUpdateCheck.moc"
