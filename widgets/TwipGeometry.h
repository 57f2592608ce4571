// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

class QWidget;

// Places and sizes of controls are kept in twips, exactly as computed, and the widget is moved
// to the nearest pixels. Reading a value back gives the twips stored, not a rounded pixel
// figure, so steps of a few twips (a panel growing by 10) add up as they should.
class TwipGeometry {
public:
    static void setTwipsPerPixel(double x, double y);
    static double twipsPerPixelX() { return s_perPixelX; }
    static double twipsPerPixelY() { return s_perPixelY; }

    static float left(const QWidget* w);
    static float top(const QWidget* w);
    static float width(const QWidget* w);
    static float height(const QWidget* w);
    static QRectF rect(const QWidget* w);

    static void setLeft(QWidget* w, double v);
    static void setTop(QWidget* w, double v);
    static void setWidth(QWidget* w, double v);
    static void setHeight(QWidget* w, double v);
    static void setRect(QWidget* w, double left, double top, double width, double height);

    // A self-sizing control takes its width and height from its content (in pixels).
    static void setSizeFromPixels(QWidget* w, int widthPx, int heightPx);

    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static double fromPixelsX(double px) { return px * s_perPixelX; }
    static double fromPixelsY(double px) { return px * s_perPixelY; }

private:
    static void store(QWidget* w, const QRectF& r);
    static double s_perPixelX;
    static double s_perPixelY;
};
