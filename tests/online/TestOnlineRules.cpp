// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxLetters.h"
#include "online/OnlineSettings.h"
#include "online/UpdateRules.h"
#include "online/VersionRecord.h"

#include <QTest>

#include <cstring>
#include <limits>

using ProfileRecord::Value;

namespace {
QByteArray record(quint16 tag, const QByteArray& value)
{
    QByteArray bytes(2, '\0');
    std::memcpy(bytes.data(), &tag, 2);
    return bytes + value;
}

template <typename T> QByteArray bytesOf(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

class TestOnlineRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baseAddresses_data();
    void baseAddresses();
    void environmentOverridesTheBuild();
    void versionFiles_data();
    void versionFiles();
    void schedule_data();
    void schedule();
    void closingCompletesTheBoxes_data();
    void closingCompletesTheBoxes();
};

void TestOnlineRules::baseAddresses_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("archive"); // the release archive's address, empty for no server
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("blanks") << "   "
                            << "";
    QTest::newRow("bare host means http") << "example.org"
                                          << "http://example.org/prog/Velorn.zip";
    QTest::newRow("https") << "https://example.org"
                           << "https://example.org/prog/Velorn.zip";
    QTest::newRow("with a port and a folder") << "http://example.org:8080/velorn/"
                                              << "http://example.org:8080/velorn/prog/Velorn.zip";
    QTest::newRow("another scheme is no server") << "file:///etc"
                                                 << "";
    QTest::newRow("ftp is no server") << "ftp://example.org"
                                      << "";
    QTest::newRow("a query is no server") << "http://example.org/?x=1"
                                          << "";
    QTest::newRow("credentials are no server") << "http://user:secret@example.org"
                                               << "";
    QTest::newRow("spaces inside") << "http://exa mple.org"
                                   << "";
}

void TestOnlineRules::baseAddresses()
{
    QFETCH(QString, setting);
    QFETCH(QString, archive);
    const QUrl base = OnlineSettings::baseUrl(setting);
    QCOMPARE(OnlineSettings::at(base, "/prog/Velorn.zip").toString(), archive);
}

void TestOnlineRules::environmentOverridesTheBuild()
{
    qunsetenv("VELORN_TEST_SETTING");
    QCOMPARE(OnlineSettings::setting("VELORN_TEST_SETTING", "built.in"),
             QStringLiteral("built.in"));
    qputenv("VELORN_TEST_SETTING", "from.environment");
    QCOMPARE(OnlineSettings::setting("VELORN_TEST_SETTING", "built.in"),
             QStringLiteral("from.environment"));
    qputenv("VELORN_TEST_SETTING", ""); // set but empty: no server, whatever was built in
    QCOMPARE(OnlineSettings::setting("VELORN_TEST_SETTING", "built.in"), QString());
    qunsetenv("VELORN_TEST_SETTING");
}

void TestOnlineRules::versionFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("release");
    QTest::addColumn<bool>("newer");
    QTest::newRow("int32, one day newer")
        << record(3, bytesOf<qint32>(20050313)) << true << 20050313.0 << true;
    QTest::newRow("int32, this release")
        << record(3, bytesOf<qint32>(20050312)) << true << 20050312.0 << false;
    QTest::newRow("padded to a record")
        << (record(3, bytesOf<qint32>(20060101)) + QByteArray(34, 'x')) << true << 20060101.0
        << true;
    QTest::newRow("int16") << record(2, bytesOf<qint16>(30000)) << true << 30000.0 << false;
    QTest::newRow("float") << record(4, bytesOf<float>(2.1e7f)) << true << 2.1e7 << true;
    QTest::newRow("double") << record(5, bytesOf<double>(20050312.5)) << true << 20050312.5 << true;
    QTest::newRow("double NaN") << record(5,
                                          bytesOf<double>(std::numeric_limits<double>::quiet_NaN()))
                                << true << 0.0 << false;
    QTest::newRow("empty file") << QByteArray() << true << 0.0 << false;
    QTest::newRow("negative") << record(3, bytesOf<qint32>(-5)) << true << -5.0 << false;
    QTest::newRow("a text is no release")
        << record(8, bytesOf<quint16>(8) + "20050313") << true << 0.0 << false;
    QTest::newRow("an HTML page") << QByteArray("<html><body>Not found</body></html>") << false
                                  << 0.0 << false;
    QTest::newRow("an unknown tag")
        << record(77, bytesOf<qint32>(20050313)) << false << 0.0 << false;
}

void TestOnlineRules::versionFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readable);
    QFETCH(double, release);
    QFETCH(bool, newer);
    const auto value = VersionRecord::read(file);
    QCOMPARE(value.has_value(), readable);
    if (!value)
        return;
    QCOMPARE(VersionRecord::releaseOf(*value), release);
    QCOMPARE(VersionRecord::isNewer(*value), newer);
}

void TestOnlineRules::schedule_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<int>("switchClicks");
    QTest::addColumn<int>("today"); // 1 = Monday
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("atExit");
    QTest::newRow("nothing ticked") << "" << 0 << 1 << false << false;
    QTest::newRow("exit and Monday, on a Monday") << "E1" << 0 << 1 << false << true;
    QTest::newRow("exit and Monday, on a Tuesday") << "E1" << 0 << 2 << false << false;
    QTest::newRow("start and Sunday, on a Sunday") << "S7" << 0 << 7 << true << false;
    QTest::newRow("both, every day, Wednesday") << "SE1234567" << 0 << 3 << true << true;
    QTest::newRow("both, restricted") << "SE1234567" << 1 << 3 << false << false;
    QTest::newRow("restricted twice is allowed") << "SE1234567" << 2 << 3 << true << true;
    QTest::newRow("a day without a time") << "5" << 0 << 5 << false << false;
    QTest::newRow("a time without the day") << "SE6" << 0 << 5 << false << false;
}

void TestOnlineRules::schedule()
{
    QFETCH(QString, ticked);
    QFETCH(int, switchClicks);
    QFETCH(int, today);
    QFETCH(bool, atStart);
    QFETCH(bool, atExit);
    QCOMPARE(UpdateRules::startDue(boxes(ticked), switchClicks, today), atStart);
    QCOMPARE(UpdateRules::exitDue(boxes(ticked), switchClicks, today), atExit);
}

void TestOnlineRules::closingCompletesTheBoxes_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<int>("switchClicks");
    QTest::addColumn<QString>("after");
    QTest::newRow("a time without days means every day") << "S" << 0 << "S1234567";
    QTest::newRow("exit without days") << "E" << 0 << "E1234567";
    QTest::newRow("days without a time mean at exit") << "3" << 0 << "E3";
    QTest::newRow("both stay as they are") << "S24" << 0 << "S24";
    QTest::newRow("nothing stays nothing") << "" << 0 << "";
    QTest::newRow("restricted changes nothing") << "3" << 1 << "3";
    QTest::newRow("restricted, a time alone") << "S" << 1 << "S";
}

void TestOnlineRules::closingCompletesTheBoxes()
{
    QFETCH(QString, ticked);
    QFETCH(int, switchClicks);
    QFETCH(QString, after);
    UpdateRules::Boxes b = boxes(ticked);
    UpdateRules::completeOnClose(b, switchClicks);
    QCOMPARE(b, boxes(after));
}

QTEST_GUILESS_MAIN(TestOnlineRules)
#include "TestOnlineRules.moc"
