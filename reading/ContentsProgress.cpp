// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ContentsProgress.h"

#include <algorithm>

// Works out reading progress per contents entry from offsets and a place alone, clamping each span
// to the text and keeping no state between calls.
QList<ContentsProgress::Entry> ContentsProgress::entries(const BookText::Contents& contents,
                                                         qint64 length, qint64 place)
{
    QList<Entry> out;
    out.reserve(contents.size());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        Entry e;
        e.start = std::clamp<qint64>(contents[i].offset, 0, length);
        e.end = length;
        for (qsizetype j = i + 1; j < contents.size(); ++j)
            if (contents[j].level <= contents[i].level) {
                // Levels 1, 2, 1 at 0, 10, 90 end the first two entries at 90; the lower bound
                // keeps size from going negative.
                e.end = std::clamp<qint64>(contents[j].offset, e.start, length);
                break;
            }
        const qint64 size = e.end - e.start;
        const qint64 done = std::clamp<qint64>(place - e.start, 0, size);
        // An empty entry would divide by zero, so it jumps to 1 once the place reaches it.
        e.read = size > 0 ? static_cast<double>(done) / static_cast<double>(size)
                          : (place >= e.end ? 1.0 : 0.0);
        e.charsLeft = size - done;
        out.append(e);
    }
    return out;
}

int ContentsProgress::current(const BookText::Contents& contents, qint64 place)
{
    int found = -1;
    // Stops at the first later offset, so offsets must ascend; among equal ones the last wins.
    for (qsizetype i = 0; i < contents.size() && contents[i].offset <= place; ++i)
        found = int(i);
    return found;
}
