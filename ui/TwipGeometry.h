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

// The design's places and sizes of the reading field that the rules use, in twips of the screen
// the design was drawn on; the rules scale most of them by the screen.
namespace DesignSizes {
// Where the field stands at start and after a file is chosen.
inline constexpr int fieldLeft = 4080;
inline constexpr int fieldTop = 4920;
inline constexpr int fieldWidth = 7200;
// The field's height while the name is typed, the same on every screen.
inline constexpr int nameEntryHeight = 420;
// Each line of the field is this high, whatever its font; it holds this many characters.
inline constexpr int lineHeight = 330;
inline constexpr int lineSymbols = 50;
// The vertical middle of the centre place.
inline constexpr int centreMiddle = 5085;
// How far a dragged field may go in fixed mode.
inline constexpr int lowestBottom = 10780;
inline constexpr int highestTop = 50;
inline constexpr int leftmostLeft = 50;
inline constexpr int rightMargin = 130;
// In accidental mode the field lands anywhere inside this area.
inline constexpr int accidentalHeight = 10950;
inline constexpr int accidentalWidth = 15260;
} // namespace DesignSizes
