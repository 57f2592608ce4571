// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookFormats.h"
#include "books/BookText.h"
#include "platform/Modules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// The one list of formats, gathered from the reader plugins' metadata, and every place that
// names them agreeing with it.
class TestBookFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachPluginDeclaresItsFormats();
    void everyFormatIsWhole();
    void desktopEntryNamesTheirTypes();
    void guideAndReadmeNameThem();
};

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList allExtensions()
{
    QStringList all;
    for (const BookFormats::Format& f : BookFormats::all())
        all << f.extensions;
    all.sort();
    return all;
}

} // namespace

// The list beside the plugins is what the plugins themselves declare, read from their files
// without loading them: a plugin changed and its list not is caught here.
void TestBookFormats::eachPluginDeclaresItsFormats()
{
    QStringList withFormats;
    for (const Modules::Plugin& plugin : Modules::plugins()) {
        const QJsonArray declared = plugin.declared.value(QLatin1String("formats")).toArray();
        QStringList ids;
        for (const QJsonValue& v : declared)
            ids << v.toObject().value(QLatin1String("id")).toString();
        QStringList listed;
        for (const BookFormats::Format& f : BookFormats::all())
            if (f.module == plugin.name)
                listed << f.id;
        ids.sort();
        listed.sort();
        QCOMPARE(listed, ids);
        if (!ids.isEmpty())
            withFormats << plugin.name;
    }
    QCOMPARE(withFormats,
             (QStringList{"velorn_reader_djvu", "velorn_reader_kindle", "velorn_reader_markdown",
                          "velorn_reader_markup", "velorn_reader_office", "velorn_reader_pdf",
                          "velorn_reader_rtf"}));
    // The loader finds a plugin by the interface it gives, and none for one nobody gives.
    QCOMPARE(Modules::giving("org.example.velorn.ProgressCharts/2"),
             QStringLiteral("velorn_charts"));
    QVERIFY(Modules::giving("org.example.velorn.Nothing/1").isEmpty());
}

void TestBookFormats::everyFormatIsWhole()
{
    const QList<BookFormats::Format>& all = BookFormats::all();
    QCOMPARE(all.size(), 13);
    QSet<QString> ids;
    for (const BookFormats::Format& f : all) {
        QVERIFY2(!ids.contains(f.id), qPrintable(f.id));
        ids.insert(f.id);
        QVERIFY2(!f.name.isEmpty() && !f.extensions.isEmpty() && !f.mimeTypes.isEmpty(),
                 qPrintable(f.id));
        QVERIFY2(f.recognisedBy.contains(QLatin1String("extension")), qPrintable(f.id));
        // The program reads each by a kind it knows.
        QVERIFY2(BookText::formatNamed(f.id) != BookText::Format::PlainText, qPrintable(f.id));
        for (const QString& e : f.extensions)
            QCOMPARE(BookFormats::ofName(QStringLiteral("Book.") + e.toUpper())->id, f.id);
    }
    // No extension is two formats'.
    const QStringList extensions = allExtensions();
    QCOMPARE(QSet<QString>(extensions.begin(), extensions.end()).size(), extensions.size());
    QCOMPARE(BookFormats::namesList(QStringLiteral("en")),
             QStringLiteral("FB2, zipped FB2, EPUB, PDF, MOBI, AZW, AZW3, DjVu, DOCX, ODT, RTF, "
                            "HTML, Markdown"));
    QVERIFY(BookFormats::namesList(QStringLiteral("ru")).startsWith(u"FB2, FB2 в zip, EPUB"));
}

void TestBookFormats::desktopEntryNamesTheirTypes()
{
    const QString entry = readAll(QStringLiteral(VELORN_DESKTOP_ENTRY));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^MimeType=(.*);$"), QRegularExpression::MultilineOption)
            .match(entry);
    QVERIFY(m.hasMatch());
    QStringList named = m.captured(1).split(u';');
    QStringList types{QStringLiteral("text/plain")};
    for (const BookFormats::Format& f : BookFormats::all())
        for (const QString& t : f.mimeTypes)
            if (!types.contains(t))
                types << t;
    named.sort();
    types.sort();
    QCOMPARE(named, types);
}

// The user guide's list of the books the file list shows and its table of formats, and the
// README's opening, name the formats there are: no more, none left out.
void TestBookFormats::guideAndReadmeNameThem()
{
    const QString guide = readAll(QStringLiteral(VELORN_SOURCE_DIR "/docs/user-guide.md"));
    QVERIFY(!guide.isEmpty());
    const qsizetype from = guide.indexOf(QLatin1String("every book the program reads ("));
    QVERIFY(from >= 0);
    const QString shown = guide.mid(from, guide.indexOf(QLatin1String("any case)"), from) - from);
    QStringList extensions;
    const QRegularExpression star(QStringLiteral("`\\*\\.([a-z0-9.]+)`"));
    for (const QRegularExpressionMatch& m : star.globalMatch(shown))
        extensions << m.captured(1);
    extensions.sort();
    QCOMPARE(extensions, allExtensions());

    const qsizetype table = guide.indexOf(QLatin1String("| Format | Read through |"));
    QVERIFY(table >= 0);
    QStringList rows;
    for (const QString& line : guide.mid(table).split(u'\n').mid(2)) {
        if (!line.startsWith(u'|'))
            break;
        for (const QString& item : line.section(u'|', 1, 1).trimmed().split(QLatin1String(", ")))
            rows << item;
    }
    QStringList names;
    for (const BookFormats::Format& f : BookFormats::all())
        names << f.name;
    // A row's item is a format's name, or its name and a word on it ("EPUB 2 and 3").
    for (const QString& item : rows) {
        const bool known = std::any_of(names.begin(), names.end(), [&](const QString& n) {
            return item == n || item.startsWith(n + u' ');
        });
        QVERIFY2(known, qPrintable(item));
    }
    for (const QString& name : names) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const QString& item) {
            return item == name || item.startsWith(name + u' ');
        });
        QVERIFY2(listed, qPrintable(name));
    }

    const QString readme = readAll(QStringLiteral(VELORN_SOURCE_DIR "/README.md"));
    const QString opening = readme.section(QLatin1String("\n\n"), 1, 1);
    for (const QString& name : names)
        QVERIFY2(
            opening.contains(QRegularExpression(
                QStringLiteral("\\b") + QRegularExpression::escape(name) + QStringLiteral("\\b"))),
            qPrintable(name));
}

QTEST_GUILESS_MAIN(TestBookFormats)
#include "TestBookFormats.moc"
