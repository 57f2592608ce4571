#pragma once

#include <QDate>
#include <QString>

// The release of this build: the number the update check compares with the server's, which
// is the release date written as yyyymmdd.
namespace Release {
inline constexpr int number = 20050312;

inline QDate date()
{
    return QDate(number / 10000, number / 100 % 100, number % 100);
}
} // namespace Release
