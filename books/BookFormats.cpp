// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookFormats.h"

#include "platform/Modules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace BookFormats {

namespace {

// A value that is no array gives an empty list; an element that is no string stays in the list as
// an empty one.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& v : value.toArray())
        list << v.toString();
    return list;
}

// byExtension refers to formats by position, so formats must have its final order before
// byExtension is filled, and neither may change afterwards.
struct Catalogue {
    QList<Format> formats;
    // Every extension recognised, the longest first, with its format's index.
    QList<std::pair<QString, qsizetype>> byExtension;
};

// The first catalogue beside the plugins: the installed program's own, or the build tree's.
QJsonArray declared()
{
    // The first file that opens decides: if it does not parse, the list is empty and the later
    // folders are not tried.
    for (const QString& folder : Modules::folders()) {
        QFile file(folder + QStringLiteral("/velorn-formats.json"));
        if (file.open(QIODevice::ReadOnly))
            return QJsonDocument::fromJson(file.readAll())
                .object()
                .value(QLatin1String("formats"))
                .toArray();
    }
    qWarning("velorn: no list of book formats beside the plugins");
    return {};
}

const Catalogue& catalogue()
{
    // Built once, at the first call, even when several threads ask together. Nothing changes it
    // later, so the references and pointers that all() and ofName() hand out stay good while the
    // program runs.
    static const Catalogue read = [] {
        Catalogue c;
        for (const QJsonValue& v : declared()) {
            const QJsonObject o = v.toObject();
            Format f;
            f.id = o.value(QLatin1String("id")).toString();
            f.name = o.value(QLatin1String("name")).toString();
            const QJsonObject names = o.value(QLatin1String("names")).toObject();
            // Stored as "ru=…", the shape that shownName() takes apart.
            for (auto it = names.begin(); it != names.end(); ++it)
                f.names << it.key() + u'=' + it.value().toString();
            for (const QString& e : strings(o.value(QLatin1String("extensions"))))
                f.extensions << e.toLower();
            f.mimeTypes = strings(o.value(QLatin1String("mimeTypes")));
            f.recognisedBy = strings(o.value(QLatin1String("recognisedBy")));
            f.module = o.value(QLatin1String("module")).toString();
            f.order = o.value(QLatin1String("order")).toInt();
            f.cached = o.value(QLatin1String("cached")).toBool();
            f.pages = o.value(QLatin1String("progress")).toString() == QLatin1String("pages");
            f.layoutLines = o.value(QLatin1String("lines")).toString() == QLatin1String("layout");
            // An entry without an id is dropped, the id being what ties it to a BookText::Format.
            if (!f.id.isEmpty())
                c.formats << f;
        }
        // Sorted before the loop below, which records positions. Formats of equal order keep the
        // order of the file.
        std::stable_sort(c.formats.begin(), c.formats.end(),
                         [](const Format& a, const Format& b) { return a.order < b.order; });
        // A format not recognised by its extension is still listed by all(), but ofName() does not
        // find it.
        for (qsizetype i = 0; i < c.formats.size(); ++i)
            if (c.formats[i].recognisedBy.contains(QLatin1String("extension")))
                for (const QString& e : std::as_const(c.formats[i].extensions))
                    c.byExtension.append({u'.' + e, i});
        // The longest first, so that the searches can stop at their first hit: for "War.fb2.zip",
        // ".fb2.zip" is tried before a shorter ".zip" would be.
        std::stable_sort(
            c.byExtension.begin(), c.byExtension.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return c;
    }();
    return read;
}

} // namespace

QString Format::shownName(const QString& language) const
{
    // The '=' belongs to the key, so that "ru" does not match a name given for "rus".
    const QString key = language + u'=';
    for (const QString& n : names)
        if (n.startsWith(key))
            return n.mid(key.size());
    return name;
}

const QList<Format>& all()
{
    return catalogue().formats;
}

const Format* ofName(QStringView fileName)
{
    const Catalogue& c = catalogue();
    // The extensions are stored with their dot: "War.fb2" matches ".fb2", "Warfb2" does not.
    for (const auto& [extension, index] : c.byExtension)
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return &c.formats[index];
    return nullptr;
}

QString extensionOf(QStringView fileName)
{
    // Returned as the catalogue has it, in lower case whatever the file's name uses, and without
    // the dot: ".fb2.zip" gives "fb2.zip".
    for (const auto& [extension, index] : catalogue().byExtension)
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return extension.mid(1);
    return {};
}

QString namesList(const QString& language)
{
    QStringList shown;
    for (const Format& f : all())
        shown << f.shownName(language);
    return shown.join(QLatin1String(", "));
}

} // namespace BookFormats
