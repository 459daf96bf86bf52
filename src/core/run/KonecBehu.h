// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

// How the run of an exercise ended. The window reports what the learner did; the run
// decides what it means, for the history and for the course.
enum class KonecBehu {
    Probiha,      // not ended yet
    Splneno,      // passed (an information page: confirmed)
    Nesplneno,    // judged and failed
    Restartovano, // the learner started a copy exercise over
    Ukonceno,     // ended or closed early, without a verdict
};

// The verdict a history record keeps for an end.
historie::Verdikt verdiktKonce(KonecBehu konec);
