// SPDX-License-Identifier: MIT
#include "shared/grouped_number.h"

#include <QLocale>

QString GroupedNumber(std::uintmax_t number)
{
    static const QLocale grouping(QLocale::English, QLocale::UnitedStates);
    // The cast picks the unsigned overload, so large values never turn negative.
    return grouping.toString(static_cast<qulonglong>(number));
}
