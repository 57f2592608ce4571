// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file system changing under the chooser and the reading: texts that change while they are
// read, names in the file list that are no files, folders that cannot be read, links that
// loop, and folders of very many files.
#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "sources/TextSource.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <sys/stat.h>

namespace {

const QString endNotice = QStringLiteral("Конец");

// Long enough that reading goes on past the first buffer of the text source.
const int textBytes = int(2.5 * TextSource::bufferSize);

QByteArray words(const char* word, int bytes)
{
    return QByteArray(word).repeated(bytes / int(qstrlen(word)) + 1).left(bytes);
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QString withoutBlanks(QString s)
{
    return s.remove(' ');
}

enum class Change { None, Deleted, Truncated, Replaced, OverwrittenInPlace, Grown };

} // namespace

class TestFileSystemFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textChangedWhileRead_data();
    void textChangedWhileRead();
    void namesThatAreNoFiles_data();
    void namesThatAreNoFiles();
    void folderWithoutReadPermission();
    void linksThatLoop();
    void folderOfAHundredThousandFiles();

private:
    Form1& form() { return *fx->form; }
    QString tree() const { return fx->texts.path(); }
    // Ticks until the end notice; the texts the field showed on the way.
    QString readToTheEnd();

    std::unique_ptr<MainWindowFixture> fx;
};

void TestFileSystemFaults::init()
{
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
}

void TestFileSystemFaults::cleanup()
{
    fx.reset();
}

QString TestFileSystemFaults::readToTheEnd()
{
    QString shown;
    for (int ticks = 0; ticks < textBytes && !form().session.ended(); ++ticks) {
        fx->tick();
        if (!form().session.ended())
            shown += form().Text1->text();
    }
    return shown;
}

void TestFileSystemFaults::textChangedWhileRead_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("expected");
    const QByteArray text = words("read on ", textBytes);
    const QByteArray other = words("next up ", textBytes);
    const qsizetype buffered = TextSource::bufferSize;

    QTest::newRow("untouched") << int(Change::None) << QString(text);
    // The open file keeps its bytes when its name goes or another file takes the name.
    QTest::newRow("deleted") << int(Change::Deleted) << QString(text);
    QTest::newRow("replaced by another file") << int(Change::Replaced) << QString(text);
    // Reading stops where the bytes stop.
    QTest::newRow("truncated") << int(Change::Truncated) << QString(text.left(buffered + 100));
    // What was read ahead stays; the rest comes from the new bytes, up to the length the file
    // had when it was chosen.
    QTest::newRow("overwritten in place")
        << int(Change::OverwrittenInPlace)
        << QString(text.left(buffered) + other.mid(buffered, text.size() - buffered));
    QTest::newRow("grown") << int(Change::Grown) << QString(text);
}

void TestFileSystemFaults::textChangedWhileRead()
{
    QFETCH(int, change);
    QFETCH(QString, expected);
    const QByteArray text = words("read on ", textBytes);
    const QString path = fx->writeText("book.txt", text);
    fx->chooseText("book.txt");
    form().HScroll1->setValue(form().HScroll1->maximum());
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    fx->tick(); // the source has read its first buffer
    QString shown = form().Text1->text();

    switch (Change(change)) {
    case Change::None: break;
    case Change::Deleted: QVERIFY(QFile::remove(path)); break;
    case Change::Truncated: QVERIFY(QFile::resize(path, TextSource::bufferSize + 100)); break;
    case Change::Replaced: {
        // As an editor saves: a new file renamed over the old name.
        const QString next = fx->writeText("book.new", words("next up ", textBytes));
        QCOMPARE(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()),
                 0);
        break;
    }
    case Change::OverwrittenInPlace: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(words("next up ", 2 * textBytes)), qint64(2 * textBytes));
        break;
    }
    case Change::Grown: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(words("more ", 1000)) > 0);
        break;
    }
    }

    shown += readToTheEnd();
    QVERIFY(form().session.ended());
    COMPARE_TEXT(form().Text1->text(), endNotice);
    QCOMPARE(withoutBlanks(shown), withoutBlanks(expected));
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestFileSystemFaults::namesThatAreNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
}

// Neither is listed, and one that takes a listed name before the click is read as a file that
// cannot be opened: nothing waits on it, and the first tick ends the text.
void TestFileSystemFaults::namesThatAreNoFiles()
{
    QFETCH(QString, kind);
    const auto make = [&](const QString& path) {
        if (kind == "fifo")
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        return QFile::link(QStringLiteral("/dev/zero"), path);
    };
    fx->writeText("book.txt", "read on ");
    QVERIFY(make(tree() + "/x.txt"));
    QVERIFY(form().chooser.setFolder(tree()));
    QCOMPARE(texts(form().File1), QStringList{"book.txt"});

    QVERIFY(QFile::remove(tree() + "/book.txt"));
    QVERIFY(make(tree() + "/book.txt"));
    fx->chooseText("book.txt");
    QVERIFY(form().session.hasText());
    QVERIFY(!form().session.textFile().isOpen());
    fx->click(form().Label9);
    fx->tick();
    QVERIFY(form().session.ended());
    COMPARE_TEXT(form().Text1->text(), endNotice);
    QVERIFY(fx->platform.boxes.isEmpty());

    // Listed again, the name that is no file is gone from the list.
    form().File1->setPath(tree());
    QVERIFY(texts(form().File1).isEmpty());
}

void TestFileSystemFaults::folderWithoutReadPermission()
{
    QVERIFY(QDir(tree()).mkpath("Locked/inner"));
    fx->writeText("Locked/inside.txt", "read on ");
    const QString locked = tree() + "/Locked";
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    if (QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() > 0) {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QSKIP("this user reads folders without permission");
    }
    QVERIFY(form().chooser.setFolder(tree()));
    const QStringList rows = texts(form().Dir1);
    QVERIFY(rows.contains("Locked"));
    // Listed, but it does not open: the lists stay as they were, and nothing is said.
    QVERIFY(!form().chooser.setFolder(locked));
    QCOMPARE(form().Dir1->path(), tree());
    QCOMPARE(texts(form().Dir1), rows);
    form().File1->setPath(locked);
    QVERIFY(texts(form().File1).isEmpty());
    QVERIFY(fx->platform.boxes.isEmpty());
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A link to its own folder opens deeper and deeper until the system refuses to follow more
// links; a file link that points at itself is listed, as a link whose file is gone, and reads
// as a file that cannot be opened.
void TestFileSystemFaults::linksThatLoop()
{
    QVERIFY(QFile::link(tree(), tree() + "/self"));
    QVERIFY(QFile::link(tree() + "/loop.txt", tree() + "/loop.txt"));
    QVERIFY(QFile::link(tree() + "/b", tree() + "/a"));
    QVERIFY(QFile::link(tree() + "/a", tree() + "/b"));
    QVERIFY(form().chooser.setFolder(tree()));
    QCOMPARE(texts(form().Dir1).mid(form().Dir1->pathRowCount()), QStringList{"self"});
    QCOMPARE(texts(form().File1), QStringList{"loop.txt"});

    int opened = 0;
    while (opened < 100 && form().chooser.setFolder(form().Dir1->path() + "/self"))
        ++opened;
    QVERIFY(opened > 0);
    QVERIFY2(opened < 100, "links are followed without end");
    QVERIFY(form().Dir1->path().endsWith("/self"));

    QVERIFY(form().chooser.setFolder(tree()));
    fx->chooseText("loop.txt");
    QVERIFY(!form().session.textFile().isOpen());
    fx->click(form().Label9);
    fx->tick();
    QVERIFY(form().session.ended());
    COMPARE_TEXT(form().Text1->text(), endNotice);
    QVERIFY(fx->platform.boxes.isEmpty());
}

// Every file is listed and the one clicked is read; how long it takes is bench_large_folder's.
void TestFileSystemFaults::folderOfAHundredThousandFiles()
{
    const int files = 100000;
    QVERIFY(QDir(tree()).mkpath("many"));
    const QString many = tree() + "/many/";
    for (int i = 1; i <= files; ++i) {
        QFile file(many + QString::number(i) + ".txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    fx->writeText("many/read me.txt", "read on ");
    QVERIFY(form().chooser.setFolder(tree()));
    QVERIFY(form().chooser.setFolder(many));
    QCOMPARE(form().Dir1->count(), form().Dir1->pathRowCount());
    QCOMPARE(form().File1->count(), files + 1);
    QCOMPARE(form().File1->item(0)->text(), QStringLiteral("1.txt"));
    QCOMPARE(form().File1->item(files - 1)->text(), QStringLiteral("100000.txt"));
    const auto items = form().File1->findItems("read me.txt", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    form().File1->scrollToItem(items.first());
    QTest::mouseClick(form().File1->viewport(), Qt::LeftButton, {},
                      form().File1->visualItemRect(items.first()).center());
    QVERIFY(form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), qint64(8));
    fx->click(form().Label9);
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("read on "));
}

QTEST_MAIN(TestFileSystemFaults)
#include "TestFileSystemFaults.moc"
