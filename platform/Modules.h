// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// The parts of the program kept out of its start: the book formats' readers, the progress
// window's charts, the network. Each is a Qt plugin installed beside the program and loaded the
// first time it is asked for; it stays loaded until the program ends. What each declares (its
// interface, the formats it reads) is read from its file without loading it.
namespace Modules {

struct Plugin {
    QString name;         // "velorn_reader_markup"
    QString iid;          // the interface it gives
    QJsonObject declared; // its metadata file's object
};

// The plugins found, the first of a name in `folders()` order, sorted by name; read once, the
// first time any part asks. Any thread.
const QList<Plugin>& plugins();
// The plugin's root object, or null when it cannot be loaded (`error` then tells why). Any
// thread; the object lives on the application's thread.
QObject* load(const QString& name, QString* error = nullptr);
// Whether the plugin's file is there, whether or not it loads: a file that does not is broken,
// not missing.
bool installed(const QString& name);
// Where plugins are looked for: the program's own folder of them, then, when built there, the
// build tree's.
QStringList folders();
// The name of the one plugin giving the interface; empty when none does.
QString giving(const char* iid);

// The plugin's interface: the named one, or without a name the one plugin that gives it; null
// when there is none or it cannot be loaded.
template <class Interface> Interface* get(const QString& name = {})
{
    const QString module = name.isEmpty() ? giving(qobject_interface_iid<Interface*>()) : name;
    return module.isEmpty() ? nullptr : qobject_cast<Interface*>(load(module));
}

} // namespace Modules
