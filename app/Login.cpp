#include "app/Login.h"

#include "app/DesignValues.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "platform/Platform.h"
#include "profile/ProfileSettings.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QScrollBar>

Login::Login(Form1& form) : f(form), st(form.st) {}

void Login::Text1KeyPressEnter()
{
    if (st.loggedIn)
        return; // the reading field is locked: Enter starts nothing
    // The name first: the scroll bars' change handling below empties the field.
    st.userName = f.Text1->rawText();

    namespace D = DesignValues;
    namespace L = DesignValues::AtLogin;
    f.HScroll1->setMinimum(D::intervalMinimum);
    f.HScroll1->setMaximum(D::intervalMaximum);
    f.HScroll1->setValue(L::fixedInterval);
    f.HScroll1->setPageStep(L::intervalPageStep);
    f.HScroll1->setSingleStep(L::singleStep);
    f.HScroll2->setMinimum(D::symbolsMinimum);
    f.HScroll2->setPageStep(L::symbolsPageStep);
    f.HScroll2->setSingleStep(L::singleStep);

    QFont font = f.Text1->font();
    font.setPointSize(L::text1Size);
    f.Text1->setFont(font);
    st.randomInterval = L::randomInterval;
    st.randomSymbols = L::randomSymbols;
    st.fixedSymbols = L::fixedSymbols;
    st.isNewUser = false;

    f.profile.ReadProfile();

    // A profile saved on a taller screen may ask for more than this one allows. The change
    // handling makes the bars and the parameters agree; the bar may hold the value already,
    // and then it is run all the same.
    const int symbols = std::min(st.fixedSymbols, f.HScroll2->maximum());
    if (f.HScroll2->value() == symbols)
        f.parameters.ScrollBarsChangeValue();
    else
        f.HScroll2->setValue(symbols);

    st.loadedSettings = ProfileSettings::capture(f);
    st.savedRandomSymbols = st.randomSymbols;

    st.uiReady = true;
    f.fonts.FontOfHelp();
    f.panels.ShowAllElements();
    f.colours.ColorOfHelp();
    f.colours.IndicationsColor();
    f.fonts.FontOfIndications();

    f.Label18->setVisible(false);
    f.Text1->setReadOnly(true);
    f.Text1->setDragEnabled(true);

    st.savePromptShown = false;
    st.loggedIn = true;

    f.placement.TopPositionOfTextField();
    f.placement.RememberTextFieldPosition();
    f.colours.FrameColor();

    f.startup.HideCarets();
    f.Text1->viewport()->setCursor(Qt::SizeAllCursor);

    f.platform.reseedRandom();
    st.bannerDue = static_cast<int>(f.platform.nextRandom() * 50 + 1);
    f.Label1->setCaption("3");

    // The user's own schedule is known from here on.
    if (f.updateSchedule.CheckAtStartDue())
        f.updateSchedule.runCheck();
}
