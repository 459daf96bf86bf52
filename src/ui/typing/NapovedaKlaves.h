// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/RozpoznaniRozlozeni.h"

class Interakce;
class Predcitani;
class QKeyEvent;
class QWidget;
class StavUzivatele;

// What the typing windows share about the keyboard under their text for one run of the
// program: whether the current learner wants it (kept in the profile, read afresh each
// time) and the check of the system's keyboard layout, which speaks at most once. It
// also carries the program's spoken guidance, which every window given it speaks with.
class NapovedaKlaves {
public:
    NapovedaKlaves(Interakce& interakce, const StavUzivatele& uzivatel);

    bool zapnuta() const;
    // Writes the choice into the profile. A refused write is reported in `okno` and
    // changes nothing; false then.
    bool prepni(QWidget* okno, bool zapnuta);

    // A key press that reached a typing window; a layout that is not Czech QWERTZ is
    // told in a message over `okno`, the first time the presses show it.
    void zkontrolujRozlozeni(QWidget* okno, const QKeyEvent& udalost);

    void pripojPredcitani(Predcitani& predcitani) { m_predcitani = &predcitani; }
    Predcitani* predcitani() const { return m_predcitani; }

private:
    Interakce& m_interakce;
    const StavUzivatele& m_uzivatel;
    klavesnice::RozpoznaniRozlozeni m_rozpoznani;
    Predcitani* m_predcitani = nullptr;
};
