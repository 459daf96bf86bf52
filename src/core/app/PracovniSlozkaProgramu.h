// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the program works in. Every file it reads and writes is addressed relative to
// it ("Uzivatele", "Testy", a teacher's own "Osnovy.dat"), so the program makes it its
// current folder before the first window opens.
//
// A folder holding "Osnovy.dat" is taken as it is: a school keeps one shared folder of
// course and profiles and starts the program in it. Anywhere else the learner gets a
// folder of their own in the user's data folder, as the XDG rules place it.
namespace pracovni_slozka {

struct Prostredi {
    QString slozkaSpusteni; // the folder the program was started in
    QString domov;          // $HOME
    QString xdgDataHome;    // $XDG_DATA_HOME; empty when unset
};

Prostredi prostrediProcesu();

// ${XDG_DATA_HOME:-$HOME/.local/share}. A value that is not an absolute path, or that
// names something other than a folder, counts as unset, as the XDG rules say.
QString uzivatelskaData(const Prostredi& prostredi);

struct Volba {
    QString slozka; // absolute
    QString chyba;  // a Czech message naming the folder; empty when all went well
};

// Chooses the working folder and makes sure it is there and writable. The learner's own
// folder is created whole, with "Uzivatele" and "Testy", or not at all: a failure leaves
// nothing half-made that would break the next start, and touches nothing already there.
Volba priprav(const Prostredi& prostredi);

// priprav() for this process, then into the folder, whose profiles are then tidied
// (profily::uklidSlozku). Returns the Czech message of a failure, empty when the program
// may go on.
QString prejdiDoPracovniSlozky();

} // namespace pracovni_slozka
