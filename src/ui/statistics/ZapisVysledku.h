// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <cstdint>
#include <optional>

class Interakce;
class QWidget;
class StavUzivatele;
class TFormCvicOpis;
class TFormCvicPismen;

// Each finished exercise or test goes into the learner's history. Writing it never
// stands in the way of practice: a history that cannot be written (a link planted in its
// place, a file of someone else's) is left as it is, and the learner is told in an error
// box why this result was not kept.
namespace zapisVysledku {

void zapis(Interakce& interakce, QWidget* rodic, const StavUzivatele& uzivatel,
           const historie::Zaznam& zaznam);

// The record of a copy exercise that closed with `modalniVysledek`, or nothing when not
// a key was typed in it.
std::optional<historie::Zaznam> zOpisu(const TFormCvicOpis& okno, std::int32_t cisloCviceni,
                                       int modalniVysledek);
// The same for a character drill.
std::optional<historie::Zaznam> zDrilu(const TFormCvicPismen& okno, std::int32_t cisloCviceni,
                                       int modalniVysledek);

} // namespace zapisVysledku
