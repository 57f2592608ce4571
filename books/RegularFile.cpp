// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using BookText::Problem;

namespace RegularFile {

Problem problemOf(const QString& path)
{
    const QFileInfo info(path);
    // Folders are sorted out first, or the isFile test below would report them as NotAFile.
    if (!info.exists() || info.isDir())
        return Problem::CannotOpen;
    if (!info.isFile())
        return Problem::NotAFile;
    return info.isReadable() ? Problem::None : Problem::CannotOpen;
}

Problem open(QFile& file, const QString& path)
{
    // Non-blocking, so that a pipe does not wait for a writer before it can be looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // With no descriptor to look at, the path is asked instead: a socket cannot be opened this
    // way, yet is still reported as NotAFile.
    if (fd < 0)
        return problemOf(path) == Problem::NotAFile ? Problem::NotAFile : Problem::CannotOpen;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const bool regular = known && S_ISREG(st.st_mode);
    const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
    // The order matters: O_NONBLOCK is cleared only on a regular file, before QFile takes the
    // descriptor. Once file.open succeeds the QFile closes it; on the failures before that it is
    // closed here.
    if (!regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return regular || !known || S_ISDIR(st.st_mode) ? Problem::CannotOpen : Problem::NotAFile;
    }
    return Problem::None;
}

Problem open(QFile& file, const QString& path, qint64 maxBytes)
{
    const Problem opened = open(file, path);
    // The size is asked of the file already opened, not of its path. One of exactly maxBytes is
    // accepted.
    if (opened == Problem::None && file.size() > maxBytes) {
        file.close();
        return Problem::TooLarge;
    }
    return opened;
}

} // namespace RegularFile
