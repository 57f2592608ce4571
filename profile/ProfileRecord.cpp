// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileRecord.h"

#include "sources/CodePage.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ProfileRecord {
namespace {

// Converts single values to 40-byte profile records and back, with every number little-endian. The
// writing functions append through put and finish in padded, which refuses anything longer than a
// record. The reading functions first bring their input to 40 bytes with whole, so that get can
// read at fixed offsets. A tagged record becomes a Value, which the conversions then narrow to the
// type a setting takes. Failure is an empty optional throughout.
enum Tag : quint16 {
    TagEmpty = 0,
    TagInt16 = 2,
    TagInt32 = 3,
    TagFloat = 4,
    TagDouble = 5,
    TagText = 8
};

// Built on the first call by inverting the decoding function, so both directions agree. Bytes that
// decode to 0xFFFD get no entry, and the lower half is left to encode1251.
const QHash<char16_t, char>& bytesOf1251()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t c = CodePage::windows1251(uchar(b));
            if (c != 0xFFFD)
                t.insert(c, char(b));
        }
        return t;
    }();
    return table;
}

template <typename T> void put(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Exactly 40 bytes still fit: a tagged text of 36 characters takes 2 + 2 + 36, while one of 37 is
// refused.
std::optional<QByteArray> padded(QByteArray bytes)
{
    if (bytes.size() > size)
        return std::nullopt;
    bytes.append(size - bytes.size(), '\0');
    return bytes;
}

// The record's bytes, missing ones as zero.
QByteArray whole(QByteArrayView record)
{
    QByteArray r(record.first(std::min<qsizetype>(size, record.size())).toByteArray());
    r.append(size - r.size(), '\0');
    return r;
}

// There is no bounds check: the callers pass the result of whole and read at most 8 bytes from
// offset 2. The copy through memcpy is needed because that offset need not be aligned for T.
template <typename T> T get(const QByteArray& r, int at)
{
    T v;
    std::memcpy(&v, r.constData() + at, sizeof v);
    return qFromLittleEndian(v);
}

template <typename Int> std::optional<Int> fromReal(double v)
{
    // NaN would pass both range comparisons below, and converting it to an integer is undefined.
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v); // the default rounding is half to even
    // The range is checked after rounding: for qint16, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and is refused.
    if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max())
        return std::nullopt;
    return Int(r);
}

template <typename Int> std::optional<Int> toInt(const Value& value)
{
    if (std::holds_alternative<Empty>(value))
        return Int(0);
    // Both integer types used here hold every qint16, so only the wider sources need a range
    // check.
    if (const auto* v = std::get_if<qint16>(&value))
        return Int(*v);
    if (const auto* v = std::get_if<qint32>(&value)) {
        if (*v < std::numeric_limits<Int>::min() || *v > std::numeric_limits<Int>::max())
            return std::nullopt;
        return Int(*v);
    }
    if (const auto* v = std::get_if<float>(&value))
        return fromReal<Int>(*v);
    if (const auto* v = std::get_if<double>(&value))
        return fromReal<Int>(*v);
    return std::nullopt;
}

} // namespace

std::optional<double> toDouble(const Value& value)
{
    if (std::holds_alternative<Empty>(value))
        return 0.0;
    if (const auto* v = std::get_if<qint16>(&value))
        return *v;
    if (const auto* v = std::get_if<qint32>(&value))
        return *v;
    if (const auto* v = std::get_if<float>(&value))
        return *v;
    if (const auto* v = std::get_if<double>(&value))
        return *v;
    return std::nullopt;
}

// One character without a byte refuses the whole text; nothing is replaced or dropped.
std::optional<QByteArray> encode1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto& table = bytesOf1251();
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        const auto it = table.constFind(c.unicode());
        if (it == table.constEnd())
            return std::nullopt;
        out.append(*it);
    }
    return out;
}

// A byte that decodes to 0xFFFD stays in the text as that character, which encode1251 later
// refuses.
QString decode1251(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(CodePage::windows1251(uchar(bytes[i])));
    return out;
}

// The tag takes two bytes and the value follows at once: the qint16 5 becomes 02 00 05 00 and 36
// zero bytes.
std::optional<QByteArray> tagged(const Value& value)
{
    QByteArray out;
    if (std::holds_alternative<Empty>(value)) {
        put<quint16>(out, TagEmpty);
    } else if (const auto* v = std::get_if<qint16>(&value)) {
        put<quint16>(out, TagInt16);
        put<qint16>(out, *v);
    } else if (const auto* i32 = std::get_if<qint32>(&value)) {
        put<quint16>(out, TagInt32);
        put<qint32>(out, *i32);
    } else if (const auto* f32 = std::get_if<float>(&value)) {
        put<quint16>(out, TagFloat);
        quint32 bits;
        std::memcpy(&bits, f32, sizeof bits);
        put<quint32>(out, bits);
    } else if (const auto* f64 = std::get_if<double>(&value)) {
        put<quint16>(out, TagDouble);
        quint64 bits;
        std::memcpy(&bits, f64, sizeof bits);
        put<quint64>(out, bits);
    } else {
        const auto bytes = encode1251(std::get<QString>(value));
        // This bound only keeps the cast to the 16-bit length exact; the record's own limit is
        // applied by padded.
        if (!bytes || bytes->size() > 0xFFFF)
            return std::nullopt;
        put<quint16>(out, TagText);
        put<quint16>(out, quint16(bytes->size()));
        out.append(*bytes);
    }
    return padded(out);
}

std::optional<QByteArray> counted(const QString& text)
{
    const auto bytes = encode1251(text);
    if (!bytes || bytes->size() > 0xFFFF)
        return std::nullopt;
    QByteArray out;
    put<quint16>(out, quint16(bytes->size()));
    out.append(*bytes);
    return padded(out);
}

QByteArray bareInt16(qint16 value)
{
    QByteArray out;
    put<qint16>(out, value);
    // Two bytes fit in any record, so padded gives a value here.
    return *padded(out);
}

std::optional<Value> readTagged(QByteArrayView record)
{
    const QByteArray r = whole(record);
    switch (get<quint16>(r, 0)) {
    case TagEmpty: return Value(Empty{});
    case TagInt16: return Value(get<qint16>(r, 2));
    case TagInt32: return Value(get<qint32>(r, 2));
    case TagFloat: {
        const quint32 bits = get<quint32>(r, 2);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return Value(v);
    }
    case TagDouble: {
        const quint64 bits = get<quint64>(r, 2);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return Value(v);
    }
    case TagText: {
        const int n = get<quint16>(r, 2);
        // The length comes from the file and can be up to 65535, so it is checked before the
        // slice. A length of 36 ends exactly at byte 40.
        if (4 + n > size)
            return std::nullopt;
        return Value(decode1251(QByteArrayView(r).sliced(4, n)));
    }
    default: return std::nullopt;
    }
}

std::optional<QString> readCounted(QByteArrayView record)
{
    const QByteArray r = whole(record);
    const int n = get<quint16>(r, 0);
    if (2 + n > size)
        return std::nullopt;
    return decode1251(QByteArrayView(r).sliced(2, n));
}

qint16 readBareInt16(QByteArrayView record)
{
    return get<qint16>(whole(record), 0);
}

std::optional<qint16> toInt16(const Value& value)
{
    return toInt<qint16>(value);
}

std::optional<qint32> toInt32(const Value& value)
{
    return toInt<qint32>(value);
}

std::optional<float> toFloat(const Value& value)
{
    const auto v = toDouble(value);
    if (!v)
        return std::nullopt;
    // Only finite numbers beyond float's range are refused, such as 1e39; infinities and NaN pass
    // through.
    if (std::isfinite(*v) && std::fabs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*v);
}

std::optional<QString> toText(const Value& value)
{
    if (std::holds_alternative<Empty>(value))
        return QString();
    if (const auto* v = std::get_if<QString>(&value))
        return *v;
    return std::nullopt;
}

} // namespace ProfileRecord
