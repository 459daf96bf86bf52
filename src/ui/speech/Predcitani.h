// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/NastaveniPredcitani.h"

class Hlas;
class Interakce;
class QString;
class QWidget;
class StavUzivatele;

// Spoken guidance for one run of the program: the voice, and the current learner's
// choice of it (kept in the profile, read afresh each time, as the learner may change).
// What is said comes from the core (mluvene_pokyny); the windows only say it.
class Predcitani {
public:
    Predcitani(Interakce& interakce, const StavUzivatele& uzivatel, Hlas& hlas);

    // Whether the system has an engine to speak with.
    bool dostupne() const;
    // The package to install when it has not, for the menu item's tooltip.
    static QString coNainstalovat();

    profily::NastaveniPredcitani nastaveni() const;
    // Writes the choice into the profile. A refused write is reported over `okno` and
    // changes nothing; false then.
    bool uloz(QWidget* okno, const profily::NastaveniPredcitani& nastaveni);

    // Whether the typing windows are to speak now: chosen, and an engine to do it.
    bool mluvit() const;
    Hlas& hlas() { return m_hlas; }

private:
    Interakce& m_interakce;
    const StavUzivatele& m_uzivatel;
    Hlas& m_hlas;
};
