#pragma once

#include <QString>

// A face name as the font picker hands it over: a field of 32 characters in which the name is
// ended by a NUL, so that at most 31 characters of it arrive.
namespace FaceName {

inline constexpr int fieldSize = 32;

// The name laid into its field: its first 31 characters, the rest NULs. A letter that takes
// two UTF-16 units is never split.
QString field(const QString& name);
// The text before its first NUL; empty when it holds none.
QString CutAtNull(const QString& text);

} // namespace FaceName
