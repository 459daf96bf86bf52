// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The five display colours of the typing windows, each 0x00BBGGRR, as the learner's
// profile stores them.
struct SadaBarev {
    std::uint32_t BarvaPisma = 0;
    std::uint32_t BarvaSpravnych = 65280;
    std::uint32_t BarvaChybnych = 255;
    std::uint32_t BarvaPozadi = 16777215;
    std::uint32_t BarvaPozadiPriChybe = 11184895;

    bool operator==(const SadaBarev&) const = default;
};
