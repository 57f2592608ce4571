// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <variant>

// One 40-byte record of a profile file. A record holds one value, from its first byte, in one
// of three encodings; the bytes after the value are padding that no reader looks at.
// Texts are one byte per character in code page 1251.
namespace ProfileRecord {

inline constexpr int size = 40;
// Characters of text a record holds: after the tag and the length, or after the length alone.
inline constexpr int taggedTextRoom = size - 4;
inline constexpr int countedTextRoom = size - 2;

// The value of a tagged record, by its type tag: 0 empty, 2 int16, 3 int32, 4 float,
// 5 double, 8 text.
struct Empty {
    bool operator==(const Empty&) const = default;
};
using Value = std::variant<Empty, qint16, qint32, float, double, QString>;

// The whole 40 bytes, or nothing when the value does not fit or a character has no byte in
// the code page: such a record cannot be written.
std::optional<QByteArray> tagged(const Value& value);
std::optional<QByteArray> counted(const QString& text);
QByteArray bareInt16(qint16 value);

// What a record's bytes hold. Bytes missing at the end, of a record cut short or lying past
// the end of a file, read as zero; only an unknown tag or a length beyond the record is
// nothing.
std::optional<Value> readTagged(QByteArrayView record);
std::optional<QString> readCounted(QByteArrayView record);
qint16 readBareInt16(QByteArrayView record);

// Conversions of a read value to what a setting takes. Empty is 0 for numbers; a number out of
// range, a text where a number belongs (and the reverse) is nothing. Floats round half to even.
std::optional<qint16> toInt16(const Value& value);
std::optional<qint32> toInt32(const Value& value);
std::optional<float> toFloat(const Value& value);
std::optional<double> toDouble(const Value& value);
std::optional<QString> toText(const Value& value);

// Code page 1251 both ways; nothing when a character has no byte there.
std::optional<QByteArray> encode1251(const QString& text);
QString decode1251(QByteArrayView bytes);

} // namespace ProfileRecord
