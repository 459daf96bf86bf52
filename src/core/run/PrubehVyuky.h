// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/KonecBehu.h"

#include <cstdint>

// How the lesson runner moves through the course: which exercise a run starts with and
// what follows an exercise.
namespace vyuka {

enum class Krok {
    Postup,    // the learner moves on to the next exercise, which runs at once
    Opakovani, // the same exercise runs again
    Konec,     // the run ends
};

// The exercise a run starts with: a number below 1 (only a hand-edited profile holds
// one) runs exercise 1, and a pass then moves the learner to 2.
std::int32_t spousteneCviceni(std::int32_t CisloCviceni);

// A pass moves on; a failed or restarted copy exercise runs again; anything else ends
// the run.
Krok dalsiKrok(std::uint8_t TypCviceni, KonecBehu konec);

} // namespace vyuka
