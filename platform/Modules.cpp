// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonValue>
#include <QMutex>
#include <QPluginLoader>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace Modules {

QStringList folders()
{
    QStringList found;
    // Relative to the program, so an installed copy finds its own wherever the prefix is.
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + VELORN_MODULES_RELATIVE);
    found << installed;
    // A program run from the build tree (the tests) takes the plugins built beside it; an
    // installed one never looks there.
    const QString buildTree = QStringLiteral(VELORN_BUILD_TREE) + u'/';
    if (QCoreApplication::applicationDirPath().startsWith(buildTree))
        found << QStringLiteral(VELORN_BUILD_MODULES);
    return found;
}

bool installed(const QString& name)
{
    for (const QString& folder : folders())
        if (QFileInfo::exists(folder + u'/' + name + QStringLiteral(".so")))
            return true;
    return false;
}

const QList<Plugin>& plugins()
{
    // Only the metadata section of each file is read: none is loaded, so none of their
    // libraries is mapped.
    static const QList<Plugin> found = [] {
        QList<Plugin> all;
        QStringList names;
        for (const QString& folder : folders()) {
            const QDir dir(folder);
            for (const QFileInfo& file :
                 dir.entryInfoList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
                const QString name = file.completeBaseName();
                if (names.contains(name))
                    continue;
                const QJsonObject meta = QPluginLoader(file.filePath()).metaData();
                if (meta.isEmpty())
                    continue;
                names << name;
                all.append({name, meta.value(QLatin1String("IID")).toString(),
                            meta.value(QLatin1String("MetaData")).toObject()});
            }
        }
        std::sort(all.begin(), all.end(),
                  [](const Plugin& a, const Plugin& b) { return a.name < b.name; });
        return all;
    }();
    return found;
}

QString giving(const char* iid)
{
    const QString wanted = QString::fromLatin1(iid);
    for (const Plugin& plugin : plugins())
        if (plugin.iid == wanted)
            return plugin.name;
    qWarning("velorn: no plugin gives %s", iid);
    return {};
}

QObject* load(const QString& name, QString* error)
{
    static QMutex guard;
    // The loaders are kept past the end of the program, never destroyed: the plugins' code is
    // in use until the last static object of any library has gone.
    static auto* const loaded = new QHash<QString, QPluginLoader*>;
    const QMutexLocker lock(&guard);
    if (QPluginLoader* loader = loaded->value(name))
        return loader->instance();
    QString why;
    for (const QString& folder : folders()) {
        const QString path = folder + u'/' + name + QStringLiteral(".so");
        if (!QFileInfo::exists(path)) {
            why = path + QStringLiteral(": not found");
            continue;
        }
        auto* loader = new QPluginLoader(path);
        QObject* root = loader->instance();
        if (!root) {
            why = loader->errorString();
            delete loader;
            continue;
        }
        if (QCoreApplication* app = QCoreApplication::instance();
            app && root->thread() != app->thread())
            root->moveToThread(app->thread());
        loaded->insert(name, loader);
        return root;
    }
    if (error)
        *error = why;
    qWarning("velorn: %s cannot be loaded: %s", qPrintable(name), qPrintable(why));
    return nullptr;
}

} // namespace Modules
