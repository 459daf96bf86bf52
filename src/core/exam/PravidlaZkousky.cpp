// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/PravidlaZkousky.h"

#include "core/typing/Chybovost.h"
#include "core/typing/RychlostUhozu.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace zkouska {

Vysledek vyhodnot(std::int32_t pozadavek, std::uint16_t sekundy, std::int32_t hrubeUhozy,
                  std::int32_t chyby)
{
    Vysledek v;
    v.pozadavek = pozadavek;
    // A run that ended before its first tick is counted as one second, so the speeds always have a
    // time to divide by.
    v.sekundy = std::max<std::uint16_t>(sekundy, 1);
    v.hrubeUhozy = hrubeUhozy;
    v.chyby = chyby;
    // Clamped like the typing counters: hours of errors must not wrap the net count round.
    const std::int64_t penalizace = std::int64_t{chyby} * UhozuZaChybu;
    const auto omez = [](std::int64_t n) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    v.penalizace = omez(penalizace);
    // The net count can be negative: 100 gross strokes with 12 errors give 100 − 120 = −20.
    v.cisteUhozy = omez(std::int64_t{hrubeUhozy} - penalizace);
    v.hrubeZaMinutu = RychlostUhozu(v.hrubeUhozy, v.sekundy);
    v.cisteZaMinutu = RychlostUhozu(v.cisteUhozy, v.sekundy);
    // The error rate comes in hundredths of a per cent, errors against gross strokes, and is
    // compared with NejvyssiChybovostSetiny.
    v.chybovostSetiny = setinyProcenta(chyby, hrubeUhozy);
    return v;
}

std::uint16_t delkaZkousky()
{
    bool cislo = false;
    const int sekund = qEnvironmentVariableIntValue("TUKAL_ZKOUSKA_SEKUND", &cislo);
    // A value that is not a number, is below 1 or is above 600 falls back to the full ten minutes.
    if (!cislo || sekund < 1 || sekund > DelkaSekund)
        return DelkaSekund;
    return static_cast<std::uint16_t>(sekund);
}

QString textCasu(std::uint16_t sekundy)
{
    // 605 seconds give "10:05": minutes unpadded, seconds padded to two digits with zeros.
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
}

} // namespace zkouska
