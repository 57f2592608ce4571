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

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace ControlColours {
namespace {

// Keeps a control's ground and text colour in two places: the reference in a dynamic property, the
// colour drawn in its palette. The setters go through `write`, which resolves the reference,
// stores it and then fills the palette roles that suit the kind of control; the getters go through
// `read`, which prefers the stored reference. A system text colour is also weighed against the
// control's ground as it is at that moment. So a caller that changes the ground calls
// `followGround` afterwards, or the text stays as chosen for the old one.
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

// Lists, text editors and line edits draw their contents on Base in Text, while plain widgets use
// Window and WindowText.
bool isField(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QLineEdit*>(w);
}

// The first role counts as the control's ground: `read` falls back to it and `shownText` measures
// contrast against it. `write` sets them all.
std::initializer_list<QPalette::ColorRole> backRoles(const QWidget* w)
{
    // Static, because a copied initializer_list still points at the same array: that of an
    // ordinary local would be gone once the function returns.
    static const std::initializer_list<QPalette::ColorRole> combo{QPalette::Button, QPalette::Base};
    static const std::initializer_list<QPalette::ColorRole> field{QPalette::Base};
    static const std::initializer_list<QPalette::ColorRole> plain{QPalette::Window};
    if (qobject_cast<const QComboBox*>(w))
        return combo;
    return isField(w) ? field : plain;
}

// In step with `backRoles`: the same kinds of control in the same order, so that text and ground
// are always a matching pair. The first role is again the one read back.
std::initializer_list<QPalette::ColorRole> textRoles(const QWidget* w)
{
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
    // A control never given a colour has no such property, and its palette answers instead. The
    // kept reference goes first because the palette holds only the resolved colour, which for text
    // may even be the black or white put in its place.
    const QVariant kept = w->property(key);
    if (kept.isValid())
        return kept.toInt();
    return ColourReference::fromColor(w->palette().color(*roles.begin()));
}

bool isSystem(qint32 ref)
{
    // Any bit in the top byte counts, so this is true also for values that `resolve` refuses.
    // Callers resolve the reference as well.
    return (quint32(ref) & 0xFF000000u) != 0;
}

// WCAG's relative luminance and the contrast of two colours.
double luminance(const QColor& c)
{
    // Undoes the sRGB curve of one channel, from 0 to 1, so that the weights below apply to linear
    // light.
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter one goes on top, so the order of the arguments does not matter. The result runs
    // from 1 for equal colours to 21 for black and white: 1.05 / 0.05. The added 0.05 also keeps a
    // black ground from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The desktop's text colour is made for the desktop's grounds. On a ground of the program's
// own, as the white panels under a dark desktop, it may not be read: then black or white,
// whichever stands out more.
QColor legible(const QColor& text, const QColor& ground)
{
    // 4.5 is WCAG's minimum contrast for normal text. On a mid grey ground (128, 128, 128), of
    // luminance about 0.216, black reaches about 5.3 and white about 3.9, so text that falls short
    // there turns black.
    if (contrast(text, ground) >= 4.5)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, ground) >= contrast(white, ground) ? black : white;
}

// The colour a text reference shows on the control's ground now.
std::optional<QColor> shownText(const QWidget* w, qint32 ref)
{
    const auto colour = resolve(ref);
    // A colour chosen outright is shown as it is, however faint; only a desktop colour may be
    // replaced.
    if (!colour || !isSystem(ref))
        return colour;
    return legible(*colour, w->palette().color(*backRoles(w).begin()));
}

bool write(QWidget* w, const char* key, std::initializer_list<QPalette::ColorRole> roles,
           qint32 ref)
{
    // Compares the pointers, not the characters: callers must pass the `textKey` constant itself,
    // not an equal string.
    const auto colour = key == textKey ? shownText(w, ref) : resolve(ref);
    if (!colour)
        return false;
    // Kept first: the palette's change tells the control, which may read it back.
    w->setProperty(key, ref);
    QPalette p = w->palette();
    // Without a colour group, setColor changes the active, inactive and disabled groups alike.
    for (QPalette::ColorRole role : roles)
        p.setColor(role, *colour);
    w->setPalette(p);
    return true;
}

} // namespace

std::optional<QColor> resolve(qint32 ref)
{
    const auto bits = quint32(ref);
    // An empty top byte marks a chosen colour. Otherwise the value must be 0x80 followed by two
    // zero bytes and an index in the table: 0x80000008 gives entry 8, WindowText, while 0x80000019
    // is index 25, one past the end, and gives nothing.
    if ((bits & 0xFF000000u) == 0)
        return ColourReference::toColor(ref);
    // Taken from the application's palette, not the control's, so colours set on the control
    // earlier do not feed back into it.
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

void followGround(QWidget* w)
{
    const QVariant kept = w->property(textKey);
    // Text never set through `setTextColour`, or set to a chosen colour, does not depend on the
    // ground and is left alone.
    if (!kept.isValid() || !isSystem(kept.toInt()))
        return;
    const auto colour = shownText(w, kept.toInt());
    // Writes only when the colour shown would differ, which spares the control a palette change
    // that alters nothing.
    if (colour && *colour != w->palette().color(*textRoles(w).begin()))
        write(w, textKey, textRoles(w), kept.toInt());
}

void keepColours(QWidget* w)
{
    QPalette p = w->palette();
    // With every bit of the mask set, each role counts as set on this control, so none is
    // inherited from the parent any more.
    p.setResolveMask(~QPalette::ResolveMask(0));
    w->setPalette(p);
}

} // namespace ControlColours
