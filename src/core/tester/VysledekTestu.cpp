// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/VysledekTestu.h"

#include "core/typing/Chybovost.h"
#include "core/typing/RychlostUhozu.h"

// Copies the tester's counters into the result and derives the rest from them. PocetUhozu is the
// net count, already reduced by the penalties, so the gross count adds PocetChyb × UhozuZaChybu
// back. For example, 300 net strokes with 4 errors at a penalty of 10 give 340 gross.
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
    // The rate is taken against the gross count, so penalties do not inflate it: 4 errors over 340
    // strokes give round(117.6) = 118 hundredths, shown as 1,18 %.
    v.ChybovostSetiny = setinyProcenta(PocetChyb, v.HrubeUhozy);
    // The test is >=, so a net speed exactly equal to the requirement passes.
    v.Splneno = v.CisteZaMinutu >= nastaveni.UhozuNaSplneni;
    return v;
}
