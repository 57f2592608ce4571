// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input kept for the fuzz targets, the crashes they found included, through the same code
// with the normal build, so that what was fixed stays fixed.
#include "BookFileInput.h"
#include "BookInput.h"
#include "InstanceInput.h"
#include "PdfTextInput.h"
#include "ProfileInput.h"
#include "RtfInput.h"
#include "TextInput.h"
#include "VersionInput.h"

#include <QDirIterator>
#include <QTest>

#include <functional>

namespace {

using Target = std::function<QString(QByteArrayView)>;

// Ties a target's name to the function that checks its input. The name is also its folder under
// corpus and crashes, and the position in the list is what everyKeptInput_data() stores in its
// rows, so one list serves both the search for files and the run.
const QList<std::pair<QString, Target>>& targets()
{
    // Built at the first call and kept to the end of the process, so the reference handed out
    // stays good and the positions do not move between the data function and the test.
    static const QList<std::pair<QString, Target>> all{
        {QStringLiteral("djvu"), BookFileInput::runDjvu},
        {QStringLiteral("fb2"), BookInput::runFb2},
        {QStringLiteral("html"), BookInput::runHtml},
        {QStringLiteral("instance"), InstanceInput::run},
        {QStringLiteral("kindle"), BookFileInput::runKindle},
        {QStringLiteral("markdown"), BookInput::runMarkdown},
        {QStringLiteral("office"), BookInput::runOffice},
        {QStringLiteral("pdf"), BookFileInput::runPdf},
        {QStringLiteral("pdftext"), PdfTextInput::run},
        {QStringLiteral("profile"), ProfileInput::run},
        {QStringLiteral("rtf"), RtfInput::run},
        {QStringLiteral("text"), TextInput::run},
        {QStringLiteral("version"), VersionInput::run},
        {QStringLiteral("zip"), BookInput::runZip},
    };
    return all;
}

} // namespace

// Replays stored files as data rows: a data function finds or names them, QtTest calls the test
// once per row, and the test hands the bytes to a target and takes an empty answer as success.
class TestFuzzReplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKeptInput_data();
    void everyKeptInput();
    void everyTargetHasACorpus();
    void profilesLoadOrNot_data();
    void profilesLoadOrNot();
};

void TestFuzzReplay::everyKeptInput_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    for (int t = 0; t < targets().size(); ++t) {
        for (const char* kind : {"corpus", "crashes"}) {
            // The macro must be a string literal, since it is joined to the rest of the path at
            // compile time.
            const QString folder =
                QStringLiteral(VELORN_FUZZ_DIR "/%1/%2").arg(kind, targets().at(t).first);
            QStringList files;
            // A folder that does not exist yields no files, so a target without a crashes folder
            // simply adds no rows.
            for (QDirIterator it(folder, QDir::Files); it.hasNext();)
                files << it.next();
            // The iterator promises no order; sorted, the rows come the same way on every machine.
            files.sort();
            for (const QString& file : files)
                QTest::addRow("%s/%s/%s", kind, qPrintable(targets().at(t).first),
                              qPrintable(QFileInfo(file).fileName()))
                    << t << file;
        }
    }
}

void TestFuzzReplay::everyKeptInput()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString problem = targets().at(target).second(file.readAll());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A renamed or empty corpus folder would add no rows to everyKeptInput and go unnoticed there;
// here it fails under the target's name.
void TestFuzzReplay::everyTargetHasACorpus()
{
    for (const auto& [name, run] : targets()) {
        const QDir corpus(QStringLiteral(VELORN_FUZZ_DIR "/corpus/") + name);
        QVERIFY2(!corpus.entryList(QDir::Files).isEmpty(), qPrintable(name));
    }
}

void TestFuzzReplay::profilesLoadOrNot_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loads");
    QTest::newRow("complete") << "golden.dat" << true;
    QTest::newRow("22 records") << "records-1-22.dat" << true;
    QTest::newRow("empty") << "cut-0000.dat" << false;
    QTest::newRow("records 23 and 24 only") << "only-23-24.dat" << false;
}

// The profile target reads the way the login does: what loads there loads here.
void TestFuzzReplay::profilesLoadOrNot()
{
    QFETCH(QString, file);
    QFETCH(bool, loads);
    QFile f(QStringLiteral(VELORN_FUZZ_DIR "/corpus/profile/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The run must come before loaded(), which answers for the last run. A profile that is refused
    // still has to give no problem.
    QCOMPARE(ProfileInput::run(f.readAll()), QString());
    QCOMPARE(ProfileInput::loaded(), loads);
}

QTEST_MAIN(TestFuzzReplay)
#include "TestFuzzReplay.moc"
