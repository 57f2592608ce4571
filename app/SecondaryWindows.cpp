#include "app/SecondaryWindows.h"

#include "BuildSettings.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Form2.h"
#include "app/Texts.h"
#include "online/Form3.h"
#include "online/Form4.h"
#include "online/OnlineSettings.h"
#include "online/VersionRecord.h"
#include "platform/Platform.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTimer>

SecondaryWindows::SecondaryWindows(Form1& form) : f(form), st(form.st) {}

SecondaryWindows::~SecondaryWindows()
{
    delete m_form2;
    delete m_form3;
    delete m_form4;
}

Form4* SecondaryWindows::form4() const
{
    return m_form4;
}

Form2* SecondaryWindows::form2() const
{
    return m_form2;
}

Form3* SecondaryWindows::form3() const
{
    return m_form3;
}

SecondaryWindow* SecondaryWindows::openWindow() const
{
    if (m_form2)
        return m_form2;
    if (m_form3)
        return m_form3;
    return m_form4;
}

void SecondaryWindows::MainWindowRestored()
{
    if (SecondaryWindow* w = openWindow())
        w->comeBack();
}

void SecondaryWindows::MainWindowActivated()
{
    SecondaryWindow* w = openWindow();
    if (!w || !w->isVisible())
        return;
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && !w->isMinimized()) {
            w->raise();
            w->activateWindow();
        }
    });
}

void SecondaryWindows::MenuClick()
{
    f.panels.HideAllElements();
    f.placement.StopReadingIfTextFieldMoves();
    f.Text1->setVisible(false);
    f.setEnabled(false);
}

void SecondaryWindows::UnloadForms()
{
    f.setEnabled(true);
    const QString stage = f.Label1->caption();
    if (stage == QLatin1String("1")) {
        f.Label12->setVisible(true);
        f.Label13->setVisible(true);
    } else if (stage == QLatin1String("2")) {
        f.Text1->setVisible(true);
        f.Label18->setVisible(true);
    } else if (stage == QLatin1String("3")) {
        f.panels.ShowAllElements();
        f.Text1->setVisible(true);
        f.placement.StartReadingIfTextFieldStop();
    }
    f.activateWindow();
}

void SecondaryWindows::HelpClick()
{
    MenuClick();
    if (!m_form2) {
        m_form2 = new Form2(f);
        // Unloaded at once: the next help command loads a new window from its design state.
        QObject::connect(m_form2, &Form2::unloaded, &f, [this] { m_form2 = nullptr; });
        m_form2->FormLoad();
    }
    m_form2->setEnabled(true);
    QPlainTextEdit* text = st.eng ? m_form2->Text2 : m_form2->Text1;
    text->setVisible(true);
    // Once logged in, the help text shows no caret, as the reading field does not.
    if (st.loggedIn)
        f.startup.HideCarets();
    m_form2->show();
    m_form2->centre();
    m_form2->raise();
    m_form2->activateWindow();
    text->setFocus();
}

void SecondaryWindows::RstClick()
{
    f.placement.StopReadingIfTextFieldMoves();
    // The release number is its date, yyyymmdd.
    const int release = VersionRecord::builtInRelease;
    const QDate date(release / 10000, release / 100 % 100, release % 100);
    const QString text = QStringLiteral("Velorn\n") + Texts::aboutRelease.translated() +
                         date.toString(QStringLiteral("dd.MM.yyyy")) + '\n' +
                         QString::fromUtf8(VELORN_AUTHOR_LINE);
    f.platform.messageBox(text, Platform::OkInformation, Texts::menuAuthor.translated());
    f.placement.StartReadingIfTextFieldStop();
}

void SecondaryWindows::UpdchkClick()
{
    MenuClick();
    if (!m_form4) {
        m_form4 = new Form4(f);
        QObject::connect(m_form4, &Form4::unloaded, &f, [this] { m_form4 = nullptr; });
        m_form4->FormLoad();
    }
    m_form4->setEnabled(true);
    // The centred captions follow their new widths.
    f.layout.ResizeForm4();
    m_form4->show();
    m_form4->centre();
    m_form4->raise();
    m_form4->activateWindow();
}

void SecondaryWindows::ShowBanner()
{
    // Without a sponsor site there is no sponsor to show or to open.
    if (OnlineSettings::sponsorSite().isEmpty())
        return;
    MenuClick();
    if (!m_form3) {
        m_form3 = new Form3(f);
        QObject::connect(m_form3, &Form3::unloaded, &f, [this] { m_form3 = nullptr; });
        m_form3->FormLoad();
    }
    m_form3->show();
    m_form3->centre();
    m_form3->setEnabled(true);
    m_form3->Timer1->start();
}
