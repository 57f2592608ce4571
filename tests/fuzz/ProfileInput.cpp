// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileInput.h"

#include "ScriptedPlatform.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "profile/ProfileSettings.h"
#include "widgets/ReadingField.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

#include <cmath>

namespace ProfileInput {

namespace {

const QString user = QStringLiteral("Fuzz");

// The main window on the scripted desktop, as the tests' fixture sets it up, without the
// fixture's QtTest checks: there is no test here for them to fail.
struct Window {
    ScriptedPlatform platform;
    std::unique_ptr<Form1> form;

    QString profilePath() const { return form->st.dataDir() + user + QStringLiteral(".dat"); }
};

// Logs in as the user, with the login's own sequence.
void logIn(Window& w)
{
    Form1& f = *w.form;
    f.st.loggedIn = false;
    f.Text1->setText(user);
    f.login.Text1KeyPressEnter();
}

Window& window()
{
    static Window* w = [] {
        auto* made = new Window;
        made->platform.online = false;
        made->form = std::make_unique<Form1>(made->platform);
        made->form->resize(made->platform.screen);
        made->form->show();
        made->form->st.animationDelay = 1;
        // The user's own schedule may ask for an update check at login: it never runs here.
        made->form->st.l2c = 1;
        made->form->language.Label13Click();
        logIn(*made);
        return made;
    }();
    return *w;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool loaded()
{
    return !window().form->st.isNewUser;
}

QString run(QByteArrayView bytes)
{
    Window& fx = window();
    Form1& f = *fx.form;
    const QString path = fx.profilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), bytes.size()) != bytes.size())
            return QStringLiteral("the profile could not be laid down at %1").arg(path);
    }
    fx.platform.boxes.clear();
    logIn(fx);
    if (!f.st.loggedIn)
        return QStringLiteral("the login did not finish");
    if (!fx.platform.boxes.isEmpty())
        return QStringLiteral("a box was shown: %1").arg(fx.platform.boxes.first().text);
    const bool exists = QFileInfo::exists(path);
    if (f.st.isNewUser)
        return exists ? QStringLiteral("a profile that was not loaded was left behind") : QString();
    if (!exists || bytesOf(path) != bytes.toByteArray())
        return QStringLiteral("reading changed the profile");
    if (f.session.interval(false) != f.HScroll1->value())
        return QStringLiteral("the interval %1 is not on the bar (%2)")
            .arg(f.session.interval(false))
            .arg(f.HScroll1->value());
    if (!std::isfinite(f.st.savedPercent) || f.st.savedPercent < 0)
        return QStringLiteral("a share read of %1 percent").arg(f.st.savedPercent);

    // What a loaded profile holds is saved as it stands and loads back the same.
    const ProfileSettings loaded = f.profile.loadedSettings();
    const auto checks = f.st.updateChecks;
    f.profile.DataRecordWrite();
    logIn(fx);
    if (f.st.isNewUser)
        return QStringLiteral("a saved profile does not load");
    if (!(f.profile.loadedSettings() == loaded))
        return QStringLiteral("a saved profile loads other settings");
    if (f.st.updateChecks != checks)
        return QStringLiteral("a saved profile loads other update settings");
    return {};
}

} // namespace ProfileInput
