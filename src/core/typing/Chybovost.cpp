// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/Chybovost.h"

#include "core/platform/Zaokrouhleni.h"

#include <algorithm>

std::int64_t setinyProcenta(std::int64_t chyby, std::int64_t zaklad)
{
    // The division comes first, then the scaling. For example, 1 error in 3 strokes gives 0.333… ×
    // 10 000 = 3333.3, which rounds to 3333.
    return zaokrouhli(RozsireneCislo(chyby) / RozsireneCislo(std::max<std::int64_t>(zaklad, 1)) *
                      RozsireneCislo(10000));
}

QString formatChybovosti(std::int64_t setiny, const QString& desetinnyOddelovac)
{
    // Never negative: errors and strokes are counts.
    QString text = QString::number(setiny / 100);
    // The whole per cent comes first and the remainder gives the decimals. For example, 1257 is
    // "12" with remainder 57, giving "12,57".
    const int zbytek = static_cast<int>(setiny % 100);
    if (zbytek == 0)
        return text;
    text += desetinnyOddelovac;
    text += QLatin1Char(static_cast<char>('0' + zbytek / 10));
    // The tenths digit is always written once there is a remainder, and the hundredths digit only
    // when it is nonzero. So 120 gives "1,2" and 105 gives "1,05".
    if (zbytek % 10)
        text += QLatin1Char(static_cast<char>('0' + zbytek % 10));
    return text;
}
