// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ControlColours.h"

#include "platform/ColourReference.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

#include <array>
#include <initializer_list>

namespace ControlColours {
namespace {

// Names of the dynamic properties in which a widget carries the reference last set. A widget
// without them is read from its palette.
const char* const backKey = "velornBackColour";
const char* const textKey = "velornTextColour";

// The desktop colours by their classic indices, as close as the palette has them.
constexpr std::array<QPalette::ColorRole, 25> systemRoles{QPalette::Button,
                                                          QPalette::Window,
                                                          QPalette::Highlight,
                                                          QPalette::Window,
                                                          QPalette::Window,
                                                          QPalette::Base,
                                                          QPalette::Shadow,
                                                          QPalette::WindowText,
                                                          QPalette::WindowText,
                                                          QPalette::HighlightedText,
                                                          QPalette::Window,
                                                          QPalette::Window,
                                                          QPalette::Dark,
                                                          QPalette::Highlight,
                                                          QPalette::HighlightedText,
                                                          QPalette::Button,
                                                          QPalette::Dark,
                                                          QPalette::PlaceholderText,
                                                          QPalette::ButtonText,
                                                          QPalette::WindowText,
                                                          QPalette::Light,
                                                          QPalette::Shadow,
                                                          QPalette::Midlight,
                                                          QPalette::ToolTipText,
                                                          QPalette::ToolTipBase};

// These widgets draw their background with Base and their text with Text. A combo box is none of
// them and is tested for before this is asked.
bool isField(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QLineEdit*>(w);
}

std::initializer_list<QPalette::ColorRole> backRoles(const QWidget* w)
{
    // Static because an initializer_list does not own its elements: returning a local one would
    // leave the caller with a dangling array. The order counts too, as read() takes the first
    // role, so a combo box nobody has coloured reports its Button colour.
    static const std::initializer_list<QPalette::ColorRole> combo{QPalette::Button, QPalette::Base};
    static const std::initializer_list<QPalette::ColorRole> field{QPalette::Base};
    static const std::initializer_list<QPalette::ColorRole> plain{QPalette::Window};
    if (qobject_cast<const QComboBox*>(w))
        return combo;
    return isField(w) ? field : plain;
}

std::initializer_list<QPalette::ColorRole> textRoles(const QWidget* w)
{
    // ButtonText comes first for the same reason as Button above: it is the role read() reports,
    // while write() sets both.
    static const std::initializer_list<QPalette::ColorRole> combo{QPalette::ButtonText,
                                                                  QPalette::Text};
    static const std::initializer_list<QPalette::ColorRole> field{QPalette::Text};
    static const std::initializer_list<QPalette::ColorRole> plain{QPalette::WindowText};
    if (qobject_cast<const QComboBox*>(w))
        return combo;
    return isField(w) ? field : plain;
}

qint32 read(const QWidget* w, const char* key, std::initializer_list<QPalette::ColorRole> roles)
{
    // The kept reference wins over the palette. A system colour set as 0x80000008 reads back as
    // that number, not as the plain colour it stood for when it was set.
    const QVariant kept = w->property(key);
    if (kept.isValid())
        return kept.toInt();
    return ColourReference::fromColor(w->palette().color(*roles.begin()));
}

bool write(QWidget* w, const char* key, std::initializer_list<QPalette::ColorRole> roles,
           qint32 ref)
{
    // Resolved before anything is touched, so a value that is no colour leaves both the palette
    // and the property as they were.
    const auto colour = resolve(ref);
    if (!colour)
        return false;
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles)
        p.setColor(role, *colour);
    // The palette takes the colour the reference stands for at this moment, and the property keeps
    // the reference itself. Setting the same system reference again picks up an application
    // palette that has changed in between.
    w->setPalette(p);
    w->setProperty(key, ref);
    return true;
}

} // namespace

std::optional<QColor> resolve(qint32 ref)
{
    // Tested as unsigned, since a system reference has its top bit set and is negative as a
    // qint32.
    const auto bits = quint32(ref);
    if ((bits & 0xFF000000u) == 0)
        return ColourReference::toColor(ref);
    // The two middle bytes must be zero and the index must lie inside the table. 0x80000008 gives
    // index 8, WindowText; 0x80000019 gives 25, one past the last entry, and so falls through to
    // no colour.
    if ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFF) < systemRoles.size())
        return QApplication::palette().color(systemRoles[bits & 0xFF]);
    return std::nullopt;
}

qint32 backColour(const QWidget* w)
{
    return read(w, backKey, backRoles(w));
}

qint32 textColour(const QWidget* w)
{
    return read(w, textKey, textRoles(w));
}

bool setBackColour(QWidget* w, qint32 ref)
{
    return write(w, backKey, backRoles(w), ref);
}

bool setTextColour(QWidget* w, qint32 ref)
{
    return write(w, textKey, textRoles(w), ref);
}

void keepColours(QWidget* w)
{
    QPalette p = w->palette();
    // A set bit marks a colour as the widget's own choice. With all bits set, nothing is inherited
    // from a parent or the application palette any more. No reference is stored here, so a colour
    // never set by reference is still read from the palette.
    p.setResolveMask(~QPalette::ResolveMask(0));
    w->setPalette(p);
}

} // namespace ControlColours
