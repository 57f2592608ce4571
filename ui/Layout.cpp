// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Layout.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "ui/LayoutGeometry.h"
#include "ui/MainControls.h"
#include "ui/Panels.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

using G = TwipGeometry;

namespace {
// The help and update settings windows are two points smaller than the main window.
int secondaryFontSize(int baseFontSize)
{
    return baseFontSize - 2;
}

// Each call sets one field, so a control's full place takes several entries in the list.
void assign(QWidget* c, const LayoutGeometry::Assignment& a)
{
    switch (a.field) {
    case LayoutGeometry::Field::Left: G::setLeft(c, a.value); break;
    case LayoutGeometry::Field::Top: G::setTop(c, a.value); break;
    case LayoutGeometry::Field::Width: G::setWidth(c, a.value); break;
    case LayoutGeometry::Field::Height: G::setHeight(c, a.value); break;
    }
}

QString nameOf(std::string_view n)
{
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}
} // namespace

Layout::Layout(const MainControls& controls, QMainWindow& mainWindow, AppState& state,
               ReadingSession& sessionRef, Platform& platformRef, Peers peerRefs)
    : ui(controls), window(mainWindow), st(state), session(sessionRef), platform(platformRef),
      peers(std::move(peerRefs))
{
}

// Searches all descendants of the main window by object name. A name that matches nothing gives
// null, which both callers skip.
QWidget* Layout::control(std::string_view name) const
{
    return window.findChild<QWidget*>(nameOf(name));
}

// Goes through twips because scaleFor takes the screen size in them: 1024 pixels at 15 twips each
// go in as 15360.
ScreenScale Layout::currentScale() const
{
    const QSize px = platform.screenPixels();
    const double tppX = platform.twipsPerPixelX();
    const double tppY = platform.twipsPerPixelY();
    return LayoutGeometry::scaleFor(px.width() * tppX, px.height() * tppY, tppX, tppY);
}

// Measuring has a side effect: a ClickLabel is resized to its content first. Set its font before
// calling, or the width belongs to the old one.
double Layout::ownWidth(QWidget* w)
{
    // Labels size themselves to their caption and font; what the rules read is that width.
    if (auto* l = qobject_cast<ClickLabel*>(w))
        l->fitToContent();
    return G::width(w);
}

// Runs in dependency order: scale, fonts, label widths, then the assignments computed from those
// widths.
void Layout::ResizeInterface()
{
    const ScreenScale scale = currentScale();
    st.scaleX = scale.scaleX;
    st.scaleY = scale.scaleY;
    // Qt pulls a slider's value down when the new maximum is below it, so a change of screen can
    // change the value too.
    ui.HScroll2->setMaximum(scale.symbolsMaximum);
    // Must come before ResizeForm2, which derives its font size from the one stored here, and
    // before the labels are measured.
    SizeOfFonts();
    ResizeForm2();

    LayoutGeometry::MainLabelWidths w;
    w.Label18 = ownWidth(ui.Label18);
    w.Label12 = ownWidth(ui.Label12);
    w.Label14 = ownWidth(ui.Label14);
    w.Label7 = ownWidth(ui.Label7);
    w.Label9 = ownWidth(ui.Label9);
    w.Label4 = ownWidth(ui.Label4);
    w.Label5 = ownWidth(ui.Label5);
    w.Label10 = ownWidth(ui.Label10);
    w.Label11 = ownWidth(ui.Label11);
    w.Label20 = ownWidth(ui.Label20);
    w.Label8 = ownWidth(ui.Label8);
    w.Label3 = ownWidth(ui.Label3);
    w.Label17 = ownWidth(ui.Label17);
    w.Label16 = ownWidth(ui.Label16);
    for (const LayoutGeometry::Assignment& a : LayoutGeometry::mainWindow(scale, w, !st.loggedIn)) {
        if (QWidget* c = control(a.control))
            assign(c, a);
    }
}

void Layout::SizeOfFonts()
{
    m_baseFontSize = currentScale().baseFontSize;
    for (std::string_view name : LayoutGeometry::baseFontControls()) {
        QWidget* c = control(name);
        if (!c)
            continue;
        // Changing a copy of the control's own font keeps its typeface and style; the size alone
        // is replaced.
        QFont font = c->font();
        font.setPointSize(m_baseFontSize);
        c->setFont(font);
    }
}

// Entries named after the window itself are collected as its outer size instead of being assigned.
// The list must hold both its Width and its Height, since an unset QSizeF is -1 by -1.
void Layout::applyToWindow(QWidget* window, std::string_view name,
                           const LayoutGeometry::Assignments& list, QSizeF frame)
{
    QSizeF outer;
    for (const LayoutGeometry::Assignment& a : list) {
        if (a.control == name) {
            if (a.field == LayoutGeometry::Field::Width)
                outer.setWidth(a.value);
            else if (a.field == LayoutGeometry::Field::Height)
                outer.setHeight(a.value);
            // A Left or Top given for the window itself is dropped here, so the window stays where
            // it is.
            continue;
        }
        if (QWidget* c = window->findChild<QWidget*>(nameOf(a.control)))
            assign(c, a);
    }
    // The frame is subtracted unscaled, whatever the screen: for Form2 that is 90 twips of width
    // and 480 of height. The fixed size also keeps the user from resizing the window.
    window->setFixedSize(G::toPixelsX(outer.width() - frame.width()),
                         G::toPixelsY(outer.height() - frame.height()));
}

// Does nothing while the window is not loaded. Its text size follows m_baseFontSize, so 12 gives
// 10.
void Layout::ResizeForm2()
{
    QWidget* form = peers.helpWindow();
    if (!form)
        return;
    // The window's sizes are its outer ones; the frame of the design's window took this much.
    applyToWindow(form, "Form2", LayoutGeometry::form2(currentScale()), {7290 - 7200, 8190 - 7710});
    for (auto* box : form->findChildren<QPlainTextEdit*>()) {
        QFont font = box->font();
        font.setPointSize(secondaryFontSize(m_baseFontSize));
        box->setFont(font);
    }
}

void Layout::ResizeForm4()
{
    QWidget* form = peers.updateWindow();
    if (!form)
        return;
    // Fonts first: the centred captions are placed by the widths they then have.
    for (QWidget* c : form->findChildren<QWidget*>()) {
        QFont font = c->font();
        font.setPointSize(secondaryFontSize(m_baseFontSize));
        c->setFont(font);
    }
    // Searched under this form, because the main window has controls with the same names.
    LayoutGeometry::Form4LabelWidths w;
    w.Label1 = ownWidth(form->findChild<QWidget*>(QStringLiteral("Label1")));
    w.Label2 = ownWidth(form->findChild<QWidget*>(QStringLiteral("Label2")));
    // The window's sizes are its outer ones; the frame of the design's window took this much.
    applyToWindow(form, "Form4", LayoutGeometry::form4(currentScale(), st.eng, w),
                  {7290 - 7200, 3510 - 3030});
    // A caption wider here than in the design's typeface is shown whole: its box grows, and
    // grows to the left where its frame ends.
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        const int wanted = box->sizeHint().width();
        if (wanted <= box->width())
            continue;
        // Pixels from the box's left edge to two short of its container's right edge. In a
        // container 400 wide, a box at 300 has room for 98; if it wants 120 it moves to 278 and
        // ends at 398. The left edge never goes below 2, even for a caption too wide to fit.
        const int room = box->parentWidget()->width() - box->x() - 2;
        box->resize(wanted, box->height());
        if (wanted > room)
            box->move(std::max(2, box->parentWidget()->width() - 2 - wanted), box->y());
    }
}

// Minimising pauses the session and records the field's place, its anchor and the screen size; any
// other window state runs the restoring half, which compares against those records and lifts the
// pause.
void Layout::FormResize()
{
    const bool minimised = window.windowState() & Qt::WindowMinimized;
    if (minimised)
        session.pause(ReadingSession::Pause::Minimise);
    if (minimised) {
        st.animationDelay = 1;
        peers.panels.ShownHiddenFrames();
        m_minimisedTop = LayoutGeometry::roundHalfEven(st.fixedTop);
        m_minimisedLeft = LayoutGeometry::roundHalfEven(st.fixedLeft);
        m_minimisedAnchorTop = LayoutGeometry::roundHalfEven(G::top(ui.Label7));
        m_minimisedAnchorLeft = LayoutGeometry::roundHalfEven(G::left(ui.Label7));
        const QSize px = platform.screenPixels();
        // Kept so that the restore can tell whether the screen changed in the meantime; the full
        // layout is redone only then.
        st.screenHeight = LayoutGeometry::roundHalfEven(px.height() * platform.twipsPerPixelY());
        st.screenWidth = LayoutGeometry::roundHalfEven(px.width() * platform.twipsPerPixelX());
        return;
    }
    // Any state but minimised is the window back on the screen.
    const QSize px = platform.screenPixels();
    const int height = LayoutGeometry::roundHalfEven(px.height() * platform.twipsPerPixelY());
    const int width = LayoutGeometry::roundHalfEven(px.width() * platform.twipsPerPixelX());
    if (height != st.screenHeight || width != st.screenWidth) {
        // The conversion between twips and pixels must match the new screen before ResizeInterface
        // places anything with it.
        G::setTwipsPerPixel(platform.twipsPerPixelX(), platform.twipsPerPixelY());
        ResizeInterface();
        peers.panels.ShowFrames();
        // ResizeInterface has just moved Label7, so the field is placed again in proportion to it.
        // A random session's field is left alone.
        if (!session.isRandom() && st.loggedIn) {
            if (m_minimisedAnchorTop != 0)
                G::setTop(ui.Text1,
                          double(m_minimisedTop) * G::top(ui.Label7) / m_minimisedAnchorTop);
            if (m_minimisedAnchorLeft != 0)
                G::setLeft(ui.Text1,
                           double(m_minimisedLeft) * G::left(ui.Label7) / m_minimisedAnchorLeft);
        }
        // Going through an empty caption makes the second call a change even if the number is the
        // same. The value is read after the layout, which may have lowered it.
        ui.Label2->setCaption(QString());
        ui.Label2->setCaption(QString::number(ui.HScroll2->value()));
        ui.Label6->setCaption(QString());
        ui.Label6->setCaption(QString::number(ui.HScroll1->value()));
        st.screenHeight = height;
        st.screenWidth = width;
    }
    st.animationDelay = 200;
    if (st.loggedIn) {
        // With a recorded top of 4000 and the anchor moved from 2000 to 1500, the new top is 3000.
        // The anchor is 0 until a first minimise, and the check then leaves the place as it was
        // and avoids dividing by zero.
        if (m_minimisedAnchorTop != 0)
            st.fixedTop = static_cast<float>(double(m_minimisedTop) * G::top(ui.Label7) /
                                             m_minimisedAnchorTop);
        if (m_minimisedAnchorLeft != 0)
            st.fixedLeft = static_cast<float>(double(m_minimisedLeft) * G::left(ui.Label7) /
                                              m_minimisedAnchorLeft);
    }
    // Lifts the minimise hold and no other. The signal goes out before the resume so that directly
    // connected slots finish first.
    if (session.isHeldBy(ReadingSession::Pause::Minimise)) {
        if (session.ended())
            Q_EMIT restoringEndedText();
        session.resume(ReadingSession::Pause::Minimise);
    }
    // A secondary window still open keeps the elements hidden until it closes.
    if (!session.isRunning() && st.loggedIn && ui.Label9->isHidden() && !peers.secondaryOpen())
        peers.panels.ShowAllElements();
    // Tested after ShowAllElements, which may just have shown the label. isHidden reads the
    // label's own state, whereas isVisible would also depend on its parents being shown.
    if (st.loggedIn && !ui.Label9->isHidden())
        Q_EMIT restoredWithElements();
}
