// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/NastaveniTestu.h"

#include <QString>

#include <cstdint>

// The figures of a finished free test, from the tester's counters at the last key.
struct VysledekTestu {
    std::uint16_t Sekundy = 0;
    std::int32_t CisteUhozy = 0; // net: penalties deducted
    std::int32_t HrubeUhozy = 0; // gross: the penalties given back
    std::int32_t PocetChyb = 0;
    std::uint16_t UhozuZaChybu = 0;
    std::int32_t CisteZaMinutu = 0;
    std::int32_t HrubeZaMinutu = 0;
    // round(PocetChyb ÷ HrubeUhozy × 10 000): the error rate in hundredths of a per cent.
    std::int64_t ChybovostSetiny = 0;
    // The net speed reaches the required one.
    bool Splneno = false;
};

// With no stroke-weighted character typed there is nothing to relate the errors to: the
// error rate then counts them against one stroke (0 without errors). `Sekundy` is at
// least 1; the tester counts a run shorter than its first tick as one second.
VysledekTestu vyhodnotTest(std::uint16_t Sekundy, std::int32_t PocetUhozu, std::int32_t PocetChyb,
                           const NastaveniTestu& nastaveni);
