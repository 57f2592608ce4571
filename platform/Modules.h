// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

// The parts of the program kept out of its start: a book format's reader, the progress window's
// charts. Each is a Qt plugin installed beside the program and loaded the first time it is
// asked for; it stays loaded until the program ends.
namespace Modules {

// The plugin's root object, or null when it cannot be loaded (`error` then tells why). Any
// thread; the object lives on the application's thread.
QObject* load(const QString& name, QString* error = nullptr);
// Whether the plugin's file is there, whether or not it loads: a file that does not is broken,
// not missing.
bool installed(const QString& name);
// Where plugins are looked for: the program's own folder of them, then, when built there, the
// build tree's.
QStringList folders();

} // namespace Modules
