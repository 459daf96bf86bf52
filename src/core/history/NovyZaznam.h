// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <cstdint>
#include <optional>

class PrubehPsani;

// The record of an exercise or a test that has just ended, stamped with the time now.
namespace historie {

// An empty record of `druh`, stamped with the time now.
Zaznam novyZaznam(Druh druh);

// A copy exercise (types 2 to 5). `sekundy` is the window's clock; where it never ran
// (type 2) the time since the first key counts. `zobrazenaRychlost` is the speed the
// window judged by, where it judged one (types 4 and 5 evaluated); otherwise the net
// speed is worked out from the strokes, less the exercise's own penalty per error.
Zaznam zaznamOpisu(std::int32_t cisloCviceni, std::uint8_t typ, std::uint16_t kriterium,
                   std::uint16_t uhozuZaChybu, std::uint16_t sekundy, std::int32_t pocetChyb,
                   const PrubehPsani& prubeh, std::optional<std::int32_t> zobrazenaRychlost,
                   Verdikt verdikt);

// A character drill: its errors are the attempts that failed; the time runs from the
// first key.
Zaznam zaznamDrilu(std::int32_t cisloCviceni, std::int32_t pocetChyb,
                   std::int32_t potrebnychSpravnych, const PrubehPsani& prubeh, Verdikt verdikt);

// The exercise number set by hand, from `stare` to `nove`: a jump is on record, so the
// class overview can show who skipped exercises.
Zaznam zaznamZmenyCviceni(std::int32_t stare, std::int32_t nove);

// The same record as practice of weak characters instead of a course exercise.
Zaznam jakoProcviceni(Zaznam zaznam);

// The tally of a run as record characters: every Windows-1250 byte as its Unicode
// character.
std::vector<ZnakZaznamu> znakyZPrubehu(const PrubehPsani& prubeh);

} // namespace historie
