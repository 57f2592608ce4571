// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalHttpServer.h"

#include "platform/HttpClient.h"
#include "platform/QtPlatform.h"

#include <QTemporaryDir>
#include <QTest>

// The client the update check and the connection test use, against a server on the loopback:
// where a redirect may lead, and that a slow server cannot hold the window past the time-out.
class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void redirects_data();
    void redirects();
    void redirectLoopEnds();
    void tricklePastTheDeadlineEndsAtTheDeadline();
    void theDesktopAsksThroughTheNetworkPlugin();

private:
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<HttpClient> http;
    QString url(const QString& path) const { return server->base().toString() + path; }
};

namespace {
constexpr int timeoutMs = 5000;
constexpr qint64 limit = 4096;
} // namespace

void TestHttpClient::init()
{
    server = std::make_unique<LocalHttpServer>();
    http = std::make_unique<HttpClient>();
}

void TestHttpClient::cleanup()
{
    http.reset();
    server.reset();
}

void TestHttpClient::redirects_data()
{
    QTest::addColumn<QString>("target"); // with {server} and {file} filled in
    QTest::addColumn<bool>("followed");
    QTest::newRow("same server") << "{server}/there" << true;
    QTest::newRow("a local file") << "file://{file}" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/secret.txt" << false;
    QTest::newRow("data") << "data:,secret" << false;
    QTest::newRow("data, base64") << "data:text/plain;base64,c2VjcmV0" << false;
}

void TestHttpClient::redirects()
{
    QFETCH(QString, target);
    QFETCH(bool, followed);
    QTemporaryDir dir;
    const QString local = dir.filePath("secret.txt");
    {
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("secret");
    }
    const QByteArray location =
        target.replace("{server}", server->base().toString()).replace("{file}", local).toUtf8();
    server->serve("/here", {302, {}, false, location});
    server->serve("/there", {200, "there"});

    const std::optional<QByteArray> body = http->get(QUrl(url("/here")), timeoutMs, limit);
    if (followed)
        QCOMPARE(body, std::optional<QByteArray>("there"));
    else
        QCOMPARE(body, std::nullopt);
    QCOMPARE(server->requests.size(), followed ? 2 : 1);
}

void TestHttpClient::redirectLoopEnds()
{
    server->serve("/a", {302, {}, false, url("/b").toUtf8()});
    server->serve("/b", {301, {}, false, "/a"});
    QCOMPARE(http->get(QUrl(url("/a")), timeoutMs, limit), std::nullopt);
    QVERIFY(server->requests.size() > 2); // followed round the loop, then given up
}

void TestHttpClient::tricklePastTheDeadlineEndsAtTheDeadline()
{
    // A byte every 20 ms keeps the transfer alive for 20 s, far past the time-out; each byte
    // comes well within the time-out, so only the deadline of the whole exchange can end it.
    LocalHttpServer::Page slow{200, QByteArray(1000, 'x')};
    slow.trickleMs = 20;
    server->serve("/prog/vlvers.cvf", slow);
    QCOMPARE(http->get(QUrl(url("/prog/vlvers.cvf")), 300, limit), std::nullopt);
    // The client gave up: the server saw the connection closed with most of the body unsent.
    QTRY_COMPARE(server->cutShort, 1);
}

// The program itself links no network library: its desktop loads the plugin that holds it
// when a server is first asked, and asks through it.
void TestHttpClient::theDesktopAsksThroughTheNetworkPlugin()
{
    server->serve("/page", {200, "through the plugin"});
    QtPlatform desktop;
    QCOMPARE(desktop.httpGet(QUrl(url("/page")), timeoutMs, limit),
             std::optional<QByteArray>("through the plugin"));
    QVERIFY(desktop.httpAnswers(QUrl(url("/page")), timeoutMs));
    QCOMPARE(desktop.httpGet(QUrl(url("/none")), timeoutMs, limit), std::nullopt);
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "TestHttpClient.moc"
