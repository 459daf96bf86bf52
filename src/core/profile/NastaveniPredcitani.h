// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// The learner's spoken guidance, in the profile's own section "Predcitani" that readers
// which do not know it skip: whether the typing windows speak ("Zapnuto", off when
// missing) and how much longer the drill gives each character ("TempoDrilu").
namespace profily {

enum class TempoDrilu : std::uint8_t {
    Normalni = 1,    // the drill's own time
    Pomalejsi = 2,   // twice that
    Nejpomalejsi = 3 // three times, time to hear the character first
};

struct NastaveniPredcitani {
    bool zapnuto = false;
    TempoDrilu tempo = TempoDrilu::Normalni;

    bool operator==(const NastaveniPredcitani&) const = default;
};

// A missing or unreadable value reads as its default.
NastaveniPredcitani nactiPredcitani(const QString& soubor);
// Throws ChybaSouboru when the profile cannot be written.
void zapisPredcitani(const QString& soubor, const NastaveniPredcitani& nastaveni);

} // namespace profily
