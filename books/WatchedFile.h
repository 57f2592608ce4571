// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>

namespace BookText {

// The book's file as the readers see it, asking the hooks at every piece: a reading given up
// fails there, whatever reader is at work (the markup's, the archive's, its inflating).
class WatchedFile final : public QIODevice {
public:
    WatchedFile(const QString& path, const Hooks& hooks) : m_file(path), m_hooks(hooks) {}
    bool openFile()
    {
        return m_file.open(QIODevice::ReadOnly) &&
               QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool cancelled() const { return m_hooks.cancelled && m_hooks.cancelled(); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_file.seek(pos); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (cancelled())
            return -1;
        const qint64 got = m_file.read(data, max);
        // The bytes taken so far, not the place: an archive is read from its end first.
        m_taken += std::max<qint64>(got, 0);
        if (m_hooks.progress)
            m_hooks.progress(std::min(m_taken, m_file.size()), m_file.size());
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile m_file;
    const Hooks& m_hooks;
    qint64 m_taken = 0;
};

// The book at path read by `reader` from a watched file: CannotOpen when it cannot be opened,
// Cancelled when the hooks gave the reading up, whatever the reader made of that.
template <class Reader> Result readWatched(const QString& path, const Hooks& hooks, Reader&& reader)
{
    WatchedFile file(path, hooks);
    if (!file.openFile())
        return failed(Problem::CannotOpen);
    Result r = reader(file);
    return file.cancelled() ? failed(Problem::Cancelled) : r;
}

} // namespace BookText
