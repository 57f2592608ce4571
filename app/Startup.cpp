// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"

#include "app/Form2.h"
#include "core/AppState.h"
#include "online/UpdateSchedule.h"
#include "platform/Platform.h"
#include "sources/ClipboardText.h"
#include "ui/Layout.h"
#include "ui/ReadingControls.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <cmath>

Startup::Startup(const ReadingControls& controls, AppState& state, Platform& platformRef,
                 Peers peerRefs)
    : ui(controls), st(state), platform(platformRef), peers(peerRefs)
{
}

void Startup::FormLoad()
{
    st.dataHome = platform.dataHome();
    QDir().mkpath(st.dataHome + "/Velorn");
    // A run that was killed leaves the clipboard's text behind; it is nobody's to keep.
    QFile::remove(peers.clipboard.filePath());
    const double tppX = platform.twipsPerPixelX();
    const double tppY = platform.twipsPerPixelY();
    TwipGeometry::setTwipsPerPixel(tppX, tppY);
    const QSize px = platform.screenPixels();
    st.screenHeight = static_cast<int>(std::nearbyint(px.height() * tppY));
    st.screenWidth = static_cast<int>(std::nearbyint(px.width() * tppX));
    st.animationDelay = 200;
    st.customColors.fill(0);
    peers.layout.ResizeInterface();
    // No user's boxes are known yet, so this finds a check due only once it can; the login
    // applies the same rule with the user's boxes.
    if (peers.updateSchedule.CheckAtStartDue())
        peers.updateSchedule.runCheck();
}

void Startup::HideCarets()
{
    // The field keeps the focus it may get, but no blinking caret appears in it.
    ui.Text1->setCaretHidden(true);
}
