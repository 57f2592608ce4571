// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstanceInput.h"

#include "platform/LocalInstance.h"

#include <QtEndian>

namespace InstanceInput {

namespace {
using State = LocalInstance::Message::State;

bool same(const LocalInstance::Message& a, const LocalInstance::Message& b)
{
    return a.state == b.state && a.path == b.path && a.size == b.size;
}
} // namespace

QString run(QByteArrayView bytes)
{
    // What a start sends, any absolute path, is read back as it was.
    const QString sent =
        u'/' + QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 300)));
    if (!sent.contains(QChar(0))) {
        const LocalInstance::Message back =
            LocalInstance::readMessage(LocalInstance::message(sent));
        if (back.state != State::Path || back.path != sent)
            return QStringLiteral("a path sent is not read back");
    }
    const LocalInstance::Message message = LocalInstance::readMessage(bytes);
    const qint32 size = bytes.size() < 4 ? -1 : qFromBigEndian<qint32>(bytes.data());
    const bool whole = size >= 0 && size <= LocalInstance::maxPathBytes && bytes.size() - 4 >= size;
    const bool lengthBad = bytes.size() >= 4 && (size < 0 || size > LocalInstance::maxPathBytes);
    // Waited for exactly while the length is good and its bytes have not all come.
    if ((message.state == State::Incomplete) != (!whole && !lengthBad))
        return QStringLiteral("waits for more when it need not, or decides too early");
    if (message.state == State::Incomplete)
        return message.path.isEmpty() ? QString() : QStringLiteral("a path while waiting");
    // The same however the bytes came: what follows the message, and pieces of it, change
    // nothing, and a message cut short is waited for.
    for (const QByteArrayView more : {QByteArrayView("\0", 1), QByteArrayView("/x")})
        if (!same(LocalInstance::readMessage(bytes.toByteArray() + more.toByteArray()), message))
            return QStringLiteral("bytes past the message changed the answer");
    if (whole && !same(LocalInstance::readMessage(bytes.first(4 + size)), message))
        return QStringLiteral("the message alone gives another answer");
    if (whole && size > 0 &&
        LocalInstance::readMessage(bytes.first(3 + size)).state != State::Incomplete)
        return QStringLiteral("a message short of its last byte was not waited for");
    if (message.state == State::Refused)
        return message.path.isEmpty() ? QString() : QStringLiteral("a refused message has a path");
    // A path taken is exactly the one a start would send, absolute or empty, with no NUL.
    if (message.size != 4 + size ||
        LocalInstance::message(message.path) != bytes.first(message.size))
        return QStringLiteral("the path taken is not the bytes sent");
    if (message.path.contains(QChar(0)) ||
        (!message.path.isEmpty() && !message.path.startsWith(u'/')))
        return QStringLiteral("a path that is not absolute, or with a NUL, was taken");
    return {};
}

} // namespace InstanceInput
