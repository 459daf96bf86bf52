// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/RychlostUhozu.h"

#include "core/platform/Zaokrouhleni.h"

#include <algorithm>
#include <limits>

std::int32_t RychlostUhozu(std::int32_t PocetUhozu, std::uint16_t Sekundy)
{
    if (Sekundy == 0)
        return 0;
    // Two separate divisions: each is rounded to the 64-bit significand before the next
    // step, which is what makes 1 stroke in 8 s come out as 7.
    const RozsireneCislo minuty = RozsireneCislo(Sekundy) / 60;
    // Up to 60 times the strokes can leave the 32-bit range; saturate instead of wrapping.
    const std::int64_t rychlost = std::clamp<std::int64_t>(
        zaokrouhli(RozsireneCislo(PocetUhozu) / minuty), std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(rychlost);
}
