// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Login.h"

#include "app/Startup.h"
#include "app/reading/ReadingParameters.h"
#include "app/reading/TextFieldPlacement.h"
#include "core/AppState.h"
#include "core/DesignValues.h"
#include "online/UpdateSchedule.h"
#include "platform/Platform.h"
#include "profile/ProfileFile.h"
#include "reading/ReadingSession.h"
#include "ui/ColourCustomisation.h"
#include "ui/FontCustomisation.h"
#include "ui/LoginControls.h"
#include "ui/Panels.h"
#include "ui/ParameterControls.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QScrollBar>

Login::Login(const LoginControls& controls, const ReadingControls& readingControls,
             const ParameterControls& parameterControls, AppState& state,
             ReadingSession& sessionRef, Platform& platformRef, Peers peerRefs)
    : ui(controls), readingUi(readingControls), parametersUi(parameterControls), st(state),
      session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

void Login::Text1KeyPressEnter()
{
    if (st.loggedIn)
        return; // the reading field is locked: Enter starts nothing
    // The name first: the scroll bars' change handling below empties the field.
    st.userName = readingUi.Text1->rawText();

    namespace D = DesignValues;
    namespace L = DesignValues::AtLogin;
    parametersUi.HScroll1->setMinimum(D::intervalMinimum);
    parametersUi.HScroll1->setMaximum(D::intervalMaximum);
    parametersUi.HScroll1->setValue(L::fixedInterval);
    parametersUi.HScroll1->setPageStep(L::intervalPageStep);
    parametersUi.HScroll1->setSingleStep(L::singleStep);
    parametersUi.HScroll2->setMinimum(D::symbolsMinimum);
    parametersUi.HScroll2->setPageStep(L::symbolsPageStep);
    parametersUi.HScroll2->setSingleStep(L::singleStep);

    QFont font = readingUi.Text1->font();
    font.setPointSize(L::text1Size);
    readingUi.Text1->setFont(font);
    session.setValues(true, L::randomSymbols, L::randomInterval);
    session.setValues(false, L::fixedSymbols, session.interval(false));
    st.isNewUser = false;

    peers.profile.ReadProfile();

    // A profile saved on a taller screen may ask for more than this one allows. The change
    // handling makes the bars and the parameters agree; the bar may hold the value already,
    // and then it is run all the same.
    const int symbols = std::min(session.symbols(false), parametersUi.HScroll2->maximum());
    if (parametersUi.HScroll2->value() == symbols)
        peers.parameters.ScrollBarsChangeValue();
    else
        parametersUi.HScroll2->setValue(symbols);

    peers.profile.keepLoadedSettings();
    peers.placement.keepRandomSymbols(session.symbols(true));

    st.uiReady = true;
    peers.fonts.FontOfHelp();
    peers.panels.ShowAllElements();
    peers.colours.ColorOfHelp();
    peers.colours.IndicationsColor();
    peers.fonts.FontOfIndications();

    ui.Label18->setVisible(false);
    readingUi.Text1->setReadOnly(true);
    readingUi.Text1->setDragEnabled(true);

    st.savePromptShown = false;
    st.loggedIn = true;

    peers.placement.TopPositionOfTextField();
    peers.placement.RememberTextFieldPosition();
    peers.colours.FrameColor();

    peers.startup.HideCarets();
    readingUi.Text1->viewport()->setCursor(Qt::SizeAllCursor);

    platform.reseedRandom();
    st.bannerDue = static_cast<int>(platform.nextRandom() * 50 + 1);
    ui.Label1->setCaption("3");

    // The user's own schedule is known from here on.
    if (peers.updateSchedule.CheckAtStartDue())
        peers.updateSchedule.runCheck();
}
