// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How the lesson runner moves through the course: which exercise a run starts with and
// what follows an exercise. The course file and the windows are the runner's business.
namespace vyuka {

// How an exercise's window closed.
enum class KonecCviceni {
    Splneno,   // passed (the information page confirmed)
    Nesplneno, // a copy exercise failed, or restarted with Ctrl+R
    Ukonceno,  // ended or closed without a verdict
};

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
Krok dalsiKrok(std::uint8_t TypCviceni, KonecCviceni konec);

} // namespace vyuka
