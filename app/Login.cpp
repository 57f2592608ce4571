#include "app/Login.h"

#include "app/Form1.h"
#include "platform/Platform.h"
#include "profile/ProfileSettings.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"

#include <QScrollBar>

Login::Login(Form1& form) : f(form), st(form.st) {}

void Login::Text1KeyPressEnter()
{
    if (st.loggedIn)
        return; // the reading field is locked: Enter starts nothing
    // The name first: the scroll bars' change handling below empties the field.
    st.userName = f.Text1->rawText();

    f.HScroll1->setMinimum(10);
    f.HScroll1->setMaximum(5000);
    f.HScroll1->setValue(100);
    f.HScroll1->setPageStep(10);
    f.HScroll1->setSingleStep(1);
    f.HScroll2->setMinimum(10);
    f.HScroll2->setPageStep(20);
    f.HScroll2->setSingleStep(1);

    QFont font = f.Text1->font();
    font.setPointSize(12);
    f.Text1->setFont(font);
    st.randomInterval = 300;
    st.randomSymbols = 30;
    st.fixedSymbols = 45;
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
