// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exam/VyberTextu.h"
#include "core/run/KonecBehu.h"

class Interakce;
class Predcitani;
class QWidget;
class StavUzivatele;

// An exam for the current learner, modally over `rodic`: its text picked, its window run,
// its record written into the learner's history. A missing text file or a record that
// cannot be written is told in an error box. Returns how the exam ended (Ukonceno when it
// could not start). With `predcitani`, the exam speaks as the learner has chosen.
KonecBehu spustZkousku(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                       Predcitani* predcitani = nullptr,
                       const zkouska::ZdrojNahody& nahoda = zkouska::nahodaSystemu());
