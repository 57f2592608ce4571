// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/ReadingParameters.h"

#include "BuildSettings.h"
#include "app/reading/TextFieldPlacement.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Platform.h"
#include "reading/IntervalStep.h"
#include "reading/ReadingSession.h"
#include "reading/TypedValue.h"
#include "ui/ParameterControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/TwipGeometry.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

// Keeps the amount of symbols and the time in ms the same in a scroll bar, a label, an entry box
// and the session. The bars hold the accepted values: typed text is parsed against a bar's range
// and set on the bar, whose change handling copies both values to the labels, boxes and session. A
// change made that way pauses the run; setInterval blocks the signals instead, so a step while
// reading does not stop it. The boxes may hold unchecked text until CheckIfText2Text3IsNumeric
// takes it.
ReadingParameters::ReadingParameters(const ParameterControls& controls, QWidget& windowRef,
                                     AppState& state, ReadingSession& sessionRef,
                                     Platform& platformRef, Peers peerRefs)
    : ui(controls), window(windowRef), st(state), session(sessionRef), platform(platformRef),
      peers(peerRefs)
{
}

void ReadingParameters::ScrollBarsChangeValue()
{
    // Pausing first means the run is not going while the values and the field change under it.
    ManualChangeOfScrollBarsValue();
    const QString symbols = QString::number(ui.HScroll2->value());
    const QString interval = QString::number(ui.HScroll1->value());
    ui.Label2->setCaption(symbols);
    ui.Text2->setText(symbols);
    ui.Label6->setCaption(interval);
    ui.Text4->setText(interval);
    session.setParameters(ui.HScroll2->value(), ui.HScroll1->value());
    peers.placement.TopPositionOfTextField();
    // Follows the placing, so the position remembered is the one after the change.
    peers.placement.RememberTextFieldPosition();
}

void ReadingParameters::ManualChangeOfScrollBarsValue()
{
    session.pause(ReadingSession::Pause::Window);
}

void ReadingParameters::Text2Change()
{
    if (ui.Text2->text() == QLatin1String("Text1.Visible = False")) {
        window.setWindowTitle(QString::fromUtf8(VELORN_AUTHOR_LINE));
        // The phrase gives way to the bar's amount, so it is not left in the box to be parsed as a
        // number.
        ui.Text2->setText(QString::number(ui.HScroll2->value()));
    }
    ManualChangeOfScrollBarsValue();
}

void ReadingParameters::Label2Click()
{
    ui.Label2->setVisible(false);
    ui.Text2->setVisible(true);
    ManualChangeOfScrollBarsValue();
    // The box is visible by now: a hidden widget would not take the focus at once.
    focusBox(ui.Text2);
}

void ReadingParameters::Label6Click()
{
    ui.Label6->setVisible(false);
    ui.Text4->setVisible(true);
    ManualChangeOfScrollBarsValue();
    focusBox(ui.Text4);
}

void ReadingParameters::IndicationsOfScrollBarsValue()
{
    // At scaleY 1.5 a frame height of exactly 600 still leaves the labels as they are.
    if (TwipGeometry::height(ui.Frame4) > 400 * st.scaleY)
        Label2Label6VisibleTrue();
    Text2Text4VisibleFalse();
}

void ReadingParameters::Text2Text4VisibleFalse()
{
    ui.Text2->setVisible(false);
    ui.Text4->setVisible(false);
    // The box's text is taken as it stands, checked or not; the bar is not asked.
    ui.Label2->setCaption(ui.Text2->text());
    ui.Label6->setCaption(ui.Text4->text());
}

void ReadingParameters::Label2Label6VisibleTrue()
{
    ui.Label6->setVisible(true);
    ui.Label2->setVisible(true);
}

void ReadingParameters::focusBox(QLineEdit* box)
{
    // Typing replaces the value at once, and Enter starts reading.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
}

bool ReadingParameters::takeTypedValue(const QString& typed, QScrollBar* bar)
{
    int value = 0;
    if (!TypedValue::parse(typed, bar->minimum(), bar->maximum(), &value))
        return false;
    // Setting the value the bar already has emits no valueChanged, so retyping it sets off no
    // change handling.
    bar->setValue(value); // the bar's change handling carries it everywhere
    return true;
}

void ReadingParameters::CheckIfText2Text3IsNumeric()
{
    // Both are read before either is taken: a bar's change rewrites both boxes.
    const QString symbols = ui.Text2->text();
    // With the bars at 10 and 200 and "12" and "300" typed, taking 12 first would put "200" back
    // into the time box, and the 300 would be lost.
    const QString interval = ui.Text4->text();
    if (!takeTypedValue(symbols, ui.HScroll2)) {
        session.setValues(session.isRandom(), ui.HScroll2->value(), session.interval());
        platform.messageBox(Texts::wrongSymbols.translated(), Platform::OkCritical,
                            Texts::error.translated());
        const QString v = QString::number(ui.HScroll2->value());
        ui.Label2->setCaption(v);
        ui.Text2->setText(v);
    }
    if (!takeTypedValue(interval, ui.HScroll1)) {
        session.setInterval(ui.HScroll1->value());
        platform.messageBox(Texts::wrongTime.translated(), Platform::OkCritical,
                            Texts::error.translated());
        const QString v = QString::number(ui.HScroll1->value());
        ui.Label6->setCaption(v);
        ui.Text4->setText(v);
    }
}

void ReadingParameters::stepInterval(int direction)
{
    if (!session.isRunning())
        return;
    QScrollBar* bar = ui.HScroll1;
    const int now = session.interval();
    // The step starts from the session's time, and a direction of 0 counts as slower.
    const int ms = direction < 0 ? IntervalStep::faster(now, bar->minimum())
                                 : IntervalStep::slower(now, bar->maximum());
    if (ms != now)
        setInterval(ms);
}

void ReadingParameters::setInterval(int ms)
{
    QScrollBar* bar = ui.HScroll1;
    // The session and the label get the clamped time too: in a range of 50 to 1000, 1200 becomes
    // 1000 for them as for the bar.
    ms = std::clamp(ms, bar->minimum(), bar->maximum());
    session.setInterval(ms);
    // The bar and the box show the new time without their change pausing the reading.
    const QString shown = QString::number(ms);
    {
        const QSignalBlocker quietBar(bar);
        const QSignalBlocker quietBox(ui.Text4);
        bar->setValue(ms);
        ui.Text4->setText(shown);
    }
    // Set by hand, since the blocked bar did not pass the change on.
    ui.Label6->setCaption(shown);
}
