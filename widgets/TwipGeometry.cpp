// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TwipGeometry.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
// Name of the dynamic property that holds a widget's twip rectangle, so the value lives on the
// widget and goes with it.
const char* const key = "velornTwips";
}

double TwipGeometry::s_perPixelX = 15.0;
double TwipGeometry::s_perPixelY = 15.0;

// A zero or negative factor leaves that axis unchanged, which keeps the divisors above zero.
// Widgets already placed keep their pixels until they are stored again.
void TwipGeometry::setTwipsPerPixel(double x, double y)
{
    if (x > 0)
        s_perPixelX = x;
    if (y > 0)
        s_perPixelY = y;
}

int TwipGeometry::toPixelsX(double twips)
{
    // Halves round away from zero: at 15 twips per pixel, 7 gives 0, 7.5 gives 1 and -7.5 gives
    // -1.
    return static_cast<int>(std::lround(twips / s_perPixelX));
}

int TwipGeometry::toPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / s_perPixelY));
}

QRectF TwipGeometry::rect(const QWidget* w)
{
    const QVariant v = w->property(key);
    if (v.isValid())
        return v.toRectF();
    // A widget with no stored twips yet is measured from its pixel geometry, so the first setter
    // starts from where it stands.
    const QRect g = w->geometry();
    return {fromPixelsX(g.x()), fromPixelsY(g.y()), fromPixelsX(g.width()),
            fromPixelsY(g.height())};
}

float TwipGeometry::left(const QWidget* w)
{
    return static_cast<float>(rect(w).x());
}

float TwipGeometry::top(const QWidget* w)
{
    return static_cast<float>(rect(w).y());
}

float TwipGeometry::width(const QWidget* w)
{
    return static_cast<float>(rect(w).width());
}

float TwipGeometry::height(const QWidget* w)
{
    return static_cast<float>(rect(w).height());
}

void TwipGeometry::store(QWidget* w, const QRectF& r)
{
    // Single precision, as the places are held.
    const QRectF f(static_cast<float>(r.x()), static_cast<float>(r.y()),
                   static_cast<float>(r.width()), static_cast<float>(r.height()));
    w->setProperty(key, f);
    // At 15 twips per pixel, left 10 and width 100 give edges 1 and 7, so 6 pixels. Rounding the
    // width alone would give 7 and overlap a neighbour starting at 110.
    const int x = toPixelsX(f.x());
    const int y = toPixelsY(f.y());
    // Edges are rounded, not sizes, so neighbours that touch in twips touch on screen.
    const int wPx = std::max(0, toPixelsX(f.x() + f.width()) - x);
    const int hPx = std::max(0, toPixelsY(f.y() + f.height()) - y);
    w->setGeometry(x, y, wPx, hPx);
}

void TwipGeometry::setLeft(QWidget* w, double v)
{
    QRectF r = rect(w);
    // Moves the whole rectangle with its twip width kept; the pixel width can still change by one,
    // as both edges are rounded anew.
    r.moveLeft(v);
    store(w, r);
}

void TwipGeometry::setTop(QWidget* w, double v)
{
    QRectF r = rect(w);
    r.moveTop(v);
    store(w, r);
}

void TwipGeometry::setWidth(QWidget* w, double v)
{
    QRectF r = rect(w);
    r.setWidth(std::max(0.0, v));
    store(w, r);
}

void TwipGeometry::setHeight(QWidget* w, double v)
{
    QRectF r = rect(w);
    r.setHeight(std::max(0.0, v));
    store(w, r);
}

void TwipGeometry::setRect(QWidget* w, double left, double top, double width, double height)
{
    store(w, QRectF(left, top, std::max(0.0, width), std::max(0.0, height)));
}

void TwipGeometry::setSizeFromPixels(QWidget* w, int widthPx, int heightPx)
{
    // The position is kept and the pixel size becomes twips: 20 pixels at 15 are stored as 300.
    QRectF r = rect(w);
    r.setWidth(fromPixelsX(widthPx));
    r.setHeight(fromPixelsY(heightPx));
    store(w, r);
}
