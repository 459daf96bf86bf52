// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/VysledekTestu.h"

#include "core/platform/Zaokrouhleni.h"
#include "core/typing/RychlostUhozu.h"

#include <algorithm>

VysledekTestu vyhodnotTest(std::uint16_t Sekundy, std::int32_t PocetUhozu, std::int32_t PocetChyb,
                           const NastaveniTestu& nastaveni)
{
    const std::uint16_t UhozuZaChybu = nastaveni.UhozuZaChybu;
    VysledekTestu v;
    v.Sekundy = Sekundy;
    v.CisteUhozy = PocetUhozu;
    v.PocetChyb = PocetChyb;
    v.UhozuZaChybu = UhozuZaChybu;
    // The weights of every correct character; it fits where the net count fits.
    v.HrubeUhozy = static_cast<std::int32_t>(std::int64_t{PocetUhozu} +
                                             std::int64_t{PocetChyb} * UhozuZaChybu);
    v.CisteZaMinutu = RychlostUhozu(v.CisteUhozy, Sekundy);
    v.HrubeZaMinutu = RychlostUhozu(v.HrubeUhozy, Sekundy);
    v.ChybovostSetiny = zaokrouhli(RozsireneCislo(PocetChyb) / std::max(v.HrubeUhozy, 1) * 10000);
    v.Splneno = v.CisteZaMinutu >= nastaveni.UhozuNaSplneni;
    return v;
}

QString formatChybovosti(std::int64_t setiny, const QString& desetinnyOddelovac)
{
    // Never negative: errors and gross strokes are counts.
    QString text = QString::number(setiny / 100);
    const int zbytek = static_cast<int>(setiny % 100);
    if (zbytek == 0)
        return text;
    text += desetinnyOddelovac;
    text += QLatin1Char(static_cast<char>('0' + zbytek / 10));
    if (zbytek % 10)
        text += QLatin1Char(static_cast<char>('0' + zbytek % 10));
    return text;
}
