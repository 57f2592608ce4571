// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/Form4.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "online/UpdateCheck.h"
#include "online/UpdateRules.h"
#include "platform/Platform.h"
#include "ui/DesignFont.h"
#include "ui/Layout.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlFactory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace {
// The window's controls are in the design face at the secondary windows' size.
QFont secondaryFont()
{
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
    return font;
}
} // namespace

// The title goes to the base class empty, because retranslate() sets it together with the other
// texts once the controls exist.
Form4::Form4(QWidget& ownerRef, Platform& platformRef, AppState& state, Peers peerRefs)
    : SecondaryWindow(ownerRef, platformRef, "Form4", QString()), st(state), peers(peerRefs)
{
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent()
    // could not clear the underline as the pointer passes.
    setMouseTracking(true);

    const ControlFactory controls(secondaryFont());
    Label2 = controls.make<ClickLabel>(this, "Label2");
    Frame1 = controls.make<QGroupBox>(this, "Frame1");
    Check1 = controls.make<QCheckBox>(Frame1, "Check1");
    Check2 = controls.make<QCheckBox>(Frame1, "Check2");
    Frame2 = controls.make<QGroupBox>(this, "Frame2");
    Check3 = controls.make<QCheckBox>(Frame2, "Check3");
    Check4 = controls.make<QCheckBox>(Frame2, "Check4");
    Check5 = controls.make<QCheckBox>(Frame2, "Check5");
    Check6 = controls.make<QCheckBox>(Frame2, "Check6");
    Check7 = controls.make<QCheckBox>(Frame2, "Check7");
    Check8 = controls.make<QCheckBox>(Frame2, "Check8");
    Check9 = controls.make<QCheckBox>(Frame2, "Check9");
    Label1 = controls.make<ClickLabel>(this, "Label1");
    // This writes into the labels, frames and boxes, so it has to come after all of them are made.
    retranslate();

    // The index k is at once the place in boxes() and the field in st.updateChecks, so a tick on
    // Check3 (k = 2) lands in updateChecks[2], Monday.
    const std::array<QCheckBox*, 9> all = boxes();
    // Qt emits clicked for the user's clicks but not for setChecked(), so the ticks FormLoad()
    // puts in do not write back to the state.
    for (int k = 0; k < int(all.size()); ++k)
        connect(all[k], &QCheckBox::clicked, this,
                [this, k](bool ticked) { st.updateChecks[k] = ticked; });
    connect(Label2, &ClickLabel::clicked, this, [this] { Label2Click(); });
    connect(Label1, &ClickLabel::clicked, this, [this] { peers.updates.CheckNow(); });
    links.setLabels({Label1, Label2});
    for (ClickLabel* l : {Label1, Label2})
        connect(l, &ClickLabel::mouseMoved, this, [this, l] { links.hover(l); });
    // The frames and boxes only clear the underline.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Frame2, Check1, Check2, Check3, Check4, Check5,
                                         Check6, Check7, Check8, Check9})
        links.clearOnMove(w);
}

Form4::~Form4() = default;

std::array<QCheckBox*, 9> Form4::boxes() const
{
    // The order has to match the indices of UpdateRules: Check1 is atStart (0), Check2 is atExit
    // (1), and Check3 to Check9 are dayBox(1) to dayBox(7), that is 2 to 8.
    return {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9};
}

void Form4::FormLoad()
{
    peers.layout.ResizeForm4();
    takeOwnersLook();
    LabelName();
    const std::array<QCheckBox*, 9> all = boxes();
    // This only sets ticks and takes none away, so it relies on boxes that are still unticked, as
    // they are in a newly made window.
    for (int k = 0; k < int(all.size()); ++k)
        if (st.updateChecks[k])
            all[k]->setChecked(true);
    centre();
}

void Form4::retranslate()
{
    setWindowTitle(Texts::menuUpdateCheck.translated());
    LabelName();
    Label1->setCaption(Texts::checkNow.translated());
    Frame1->setTitle(Texts::timeToCheck.translated());
    Check1->setText(Texts::checkAtStart.translated());
    Check2->setText(Texts::checkAtExit.translated());
    Frame2->setTitle(Texts::dayToCheck.translated());
    const std::array<QCheckBox*, 9> all = boxes();
    // d counts from 0 but weekdays count from 1: d = 0 gives dayBox(1) = 2, which is Check3, and d
    // = 6 gives box 8, Check9.
    for (int d = 0; d < 7; ++d)
        all[UpdateRules::dayBox(d + 1)]->setText(Texts::weekdays[d].translated());
}

void Form4::LabelName()
{
    const bool restricted = !UpdateRules::allowed(st.l2c);
    // Disabling a group box disables the check boxes inside it but keeps their ticks, so allowing
    // checks again brings back the same choice.
    Frame1->setEnabled(!restricted);
    Frame2->setEnabled(!restricted);
    Label2->setCaption((restricted ? Texts::checksRestricted : Texts::checksAllowed).translated());
}

void Form4::Label2Click()
{
    // Only the parity of the count matters: 0 allows checks, 1 restricts them, 2 allows them
    // again.
    st.l2c += 1;
    LabelName();
    // The caption's width changed; it stays centred.
    peers.layout.ResizeForm4();
}

void Form4::closeEvent(QCloseEvent* e)
{
    // Days without a time mean at exit, a time without days every day.
    UpdateRules::completeOnClose(st.updateChecks, st.l2c);
    // The fields are completed before unloaded() goes out, so its receivers find the final
    // schedule in the state.
    e->accept();
    Q_EMIT unloaded();
}

void Form4::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    links.clear();
}
