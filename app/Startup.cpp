#include "app/Startup.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Form2.h"
#include "platform/Platform.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <cmath>

Startup::Startup(Form1& form) : f(form), st(form.st) {}

void Startup::FormLoad()
{
    st.windowsDir = f.platform.dataHome();
    QDir().mkpath(st.windowsDir + "/Velorn");
    // A run that was killed leaves the clipboard's text behind; it is nobody's to keep.
    QFile::remove(f.clipboard.filePath());
    const double tppX = f.platform.twipsPerPixelX();
    const double tppY = f.platform.twipsPerPixelY();
    TwipGeometry::setTwipsPerPixel(tppX, tppY);
    const QSize px = f.platform.screenPixels();
    st.screenHeight = static_cast<int>(std::nearbyint(px.height() * tppY));
    st.screenWidth = static_cast<int>(std::nearbyint(px.width() * tppX));
    st.animationDelay = 200;
    st.customColors.fill(0);
    f.layout.ResizeInterface();
    // No user's boxes are known yet, so this finds a check due only once it can; the login
    // applies the same rule with the user's boxes.
    if (f.updateSchedule.CheckAtStartDue())
        f.updateSchedule.runCheck();
}

void Startup::HideCarets()
{
    // The field keeps the focus it may get, but no blinking caret appears in it.
    f.Text1->setCaretHidden(true);
    if (Form2* help = f.windows.form2())
        (st.eng ? help->Text2 : help->Text1)->setCursorWidth(0);
}
