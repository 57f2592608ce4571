#pragma once

#include <QStringList>

namespace NaturalOrder {
// Sorts names as a person reads them: by the rules of the user's language, case ignored,
// "Chapter 2" before "Chapter 10".
void sort(QStringList& names);
} // namespace NaturalOrder
