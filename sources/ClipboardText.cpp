// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/ClipboardText.h"

#include "core/AppState.h"
#include "database/Places.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "sources/FileChooser.h"

#include <QFile>

ClipboardText::ClipboardText(AppState& state, ReadingSession& sessionRef, Platform& platformRef,
                             Peers peerRefs)
    : st(state), session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

QString ClipboardText::filePath() const
{
    return st.dataDir() + "clipboard&&&.txt";
}

void ClipboardText::Label14Click()
{
    peers.places.TextDropped();
    // The last text file keeps its place: the exit stores what was read of it, not of this.
    if (!st.lastFilePercent)
        st.lastFilePercent = session.percentRead();
    Q_EMIT leavingText();
    const QString text = platform.clipboardText();
    session.clipboardFile().close();
    QFile::remove(filePath());
    {
        // UTF-8 keeps every character of the clipboard; the mark tells the text source so
        // whatever the text holds. An empty clipboard gives an empty file.
        QFile file(filePath());
        if (file.open(QIODevice::WriteOnly) && !text.isEmpty())
            file.write("\xEF\xBB\xBF" + text.toUtf8());
    }
    TextSource copy;
    copy.open(filePath());
    session.openClipboard(text, std::move(copy));
    peers.chooser.ShowTextInformation();
}
