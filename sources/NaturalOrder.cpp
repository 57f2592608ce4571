#include "sources/NaturalOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

void NaturalOrder::sort(QStringList& names)
{
    // The C locale compares code units only, numbers and case included; a person expects
    // better of a list even on a system left without a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), collator);
}
