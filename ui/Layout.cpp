#include "ui/Layout.h"

#include "app/Form1.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"
#include "ui/Panel.h"
#include "ui/TwipGeometry.h"
#include "ui/WindowSurface.h"

#include <QScrollBar>

#include <cmath>

Layout::Layout(Form1& form) : f(form), st(form.st) {}

void Layout::ResizeInterface()
{
    const double tppX = f.platform.twipsPerPixelX();
    const double tppY = f.platform.twipsPerPixelY();
    const QSize px = f.platform.screenPixels();
    const int widthPx = static_cast<int>(std::nearbyint(px.width() * tppX)) /
                        static_cast<int>(std::nearbyint(tppX));
    const int heightPx = static_cast<int>(std::nearbyint(px.height() * tppY)) /
                         static_cast<int>(std::nearbyint(tppY));
    st.scaleX = widthPx / 1024.0;
    st.scaleY = heightPx / 768.0;
    const int q = static_cast<int>(std::nearbyint(heightPx * 1200.0 / 768.0));
    f.HScroll2->setMaximum(q / 100 * 100);
    SizeOfFonts();

    // Every control at its design place, scaled.
    const auto controls = f.surface->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        if (w->parent() != f.surface && !qobject_cast<Panel*>(w->parentWidget()))
            continue;
        const QRectF r = TwipGeometry::rect(w);
        const QVariant design = w->property("velornDesign");
        const QRectF d = design.isValid() ? design.toRectF() : r;
        if (!design.isValid())
            w->setProperty("velornDesign", d);
        if (qobject_cast<ClickLabel*>(w))
            TwipGeometry::setRect(w, d.x() * st.scaleX, d.y() * st.scaleY, r.width(), r.height());
        else
            TwipGeometry::setRect(w, d.x() * st.scaleX, d.y() * st.scaleY, d.width() * st.scaleX,
                                  d.height() * st.scaleY);
    }
}

void Layout::SizeOfFonts()
{
    const double tppX = f.platform.twipsPerPixelX();
    const QSize px = f.platform.screenPixels();
    const int widthPx = static_cast<int>(std::nearbyint(px.width() * tppX)) /
                        static_cast<int>(std::nearbyint(tppX));
    st.baseFontSize = widthPx / 100 + 2;
}

void Layout::FormResize() {}
