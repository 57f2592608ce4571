// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/ControlColours.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

// Every colour and face of the main window's controls, by "control.property", so that a test
// can tell what one action changed and what it left alone.
namespace Appearance {

// The controls with a background of their own; labels are transparent, the scroll bars are
// looked at on the screen.
inline const QStringList filled{"surface", "Frame1", "Frame2", "Frame3", "Frame4",
                                "Frame5",  "Frame6", "Drive1", "Dir1",   "File1",
                                "Text1",   "List1",  "List2",  "Text2",  "Text4"};
inline const QStringList labels{"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                "Label13", "Label14", "Label16", "Label17", "Label18", "Label20"};

inline QWidget* control(const Form1& f, const QString& name)
{
    return f.findChild<QWidget*>(name);
}

inline QMap<QString, qint32> colours(const Form1& f)
{
    QMap<QString, qint32> all;
    for (const QString& name : filled) {
        all[name + ".back"] = ControlColours::backColour(control(f, name));
        all[name + ".text"] = ControlColours::textColour(control(f, name));
    }
    for (const QString& name : labels)
        all[name + ".text"] = ControlColours::textColour(control(f, name));
    return all;
}

inline QMap<QString, QString> faces(const Form1& f)
{
    QMap<QString, QString> all;
    for (const QStringList& names : {filled, labels})
        for (const QString& name : names)
            if (name != "surface")
                all[name] = control(f, name)->font().family();
    return all;
}

} // namespace Appearance
