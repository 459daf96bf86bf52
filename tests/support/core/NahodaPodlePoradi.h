// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/StavDrilu.h"

#include <deque>
#include <memory>

// A random source for the drill that draws `indexy` in order, then always the first
// character of the set.
inline StavDrilu::ZdrojNahody nahodaPodlePoradi(std::deque<int> indexy)
{
    auto poradi = std::make_shared<std::deque<int>>(std::move(indexy));
    return [poradi](int) {
        if (poradi->empty())
            return 0;
        const int i = poradi->front();
        poradi->pop_front();
        return i;
    };
}
