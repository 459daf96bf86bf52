// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/PrubehVyuky.h"

#include "core/course/Osnovy.h"

#include <algorithm>

namespace vyuka {

// std::max clamps the number from below: 0 or -5 become 1, while 1 and every higher number pass
// unchanged.
std::int32_t spousteneCviceni(std::int32_t CisloCviceni)
{
    return std::max(CisloCviceni, 1);
}

Krok dalsiKrok(std::uint8_t TypCviceni, KonecBehu konec)
{
    if (konec == KonecBehu::Splneno)
        return Krok::Postup;
    // Only a copy exercise (osnovy::jeOpis) repeats after a fail or a restart; any other type, or
    // any other ending, falls through to Konec.
    if ((konec == KonecBehu::Nesplneno || konec == KonecBehu::Restartovano) &&
        osnovy::jeOpis(TypCviceni))
        return Krok::Opakovani;
    return Krok::Konec;
}

} // namespace vyuka
