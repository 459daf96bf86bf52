// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/KonecBehu.h"

class Interakce;
class NapovedaKlaves;
class QWidget;
class StavUzivatele;
struct ZadaniDrilu;
struct ZadaniOpisu;

// A prepared drill or copy exercise run in its window, modally, over `rodic`; its record
// goes into the learner's history; when it could not, the result dialog says so, or an
// error box for a run ended without one. The keyboard shows under the text when given
// `napoveda`. Returns how the run ended.
namespace spusteniBehu {

KonecBehu dril(const ZadaniDrilu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda);
KonecBehu opis(const ZadaniOpisu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda);

} // namespace spusteniBehu
