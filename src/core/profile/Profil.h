// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/NastaveniTestu.h"
#include "core/typing/SadaBarev.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The learner's profile: "Uzivatele/<name>.uzi" under the working folder, an INI file
// with the sections "Uzivatel", "Barvy", "Tester" and "Psani". Every operation opens the file,
// reads or writes what it needs and closes it again; nothing is cached. Writes throw
// ChybaSouboru, also when the profile is gone: another program renamed or deleted the
// learner, and writing would bring back a ghost of them.

// Who is learning now. The name keeps only its first 20 characters, as the field that
// shows it always did: kept on purpose, since the name boxes take 20 and a profile's
// longer "Jmeno" has always loaded as its first 20. The path is kept whole, with no cut
// at 35 characters: dropped on purpose, since a cut path named another file or none, and
// the profile read and written must be the one the list showed, however long its name.
class StavUzivatele {
public:
    static constexpr int DelkaJmena = 20;

    const QString& JmenoUzivatele() const { return m_jmeno; }
    const QString& SouborUzivatele() const { return m_soubor; }
    std::int32_t CisloCviceni = 0;

    void nastavJmeno(const QString& jmeno) { m_jmeno = jmeno.left(DelkaJmena); }
    void nastavSoubor(const QString& soubor) { m_soubor = soubor; }
    bool jeZvolen() const { return !m_jmeno.isEmpty(); }

private:
    QString m_jmeno;
    QString m_soubor;
};

namespace profily {

inline const QString Slozka = QStringLiteral("Uzivatele");
inline const QString Pripona = QStringLiteral(".uzi");

// "Uzivatele/<name>.uzi". The name is used as a file name, never as a path.
QString cestaProfilu(const QString& jmeno);

// A typed name without the blanks around it, which the profile would drop on reading
// back: " Pepa " would be written as " Pepa .uzi" but read back as "Pepa". Both name
// dialogs take this as the name before anything is written.
QString upravJmeno(const QString& napsane);
// Whether the typed text gives a name at all, that is something besides blanks; the
// name dialogs enable their buttons by it.
bool jeJmenoZadano(const QString& napsane);

// A name a new profile may have: no path separators, not "." or "..", no control
// characters, nothing Windows-1250 cannot hold, no blanks around it.
bool jePlatneJmenoSouboru(const QString& jmeno);

// The list entries: profile file names without ".uzi", in no particular order.
QStringList seznamUzivatelu();
bool existujeProfil(const QString& jmeno);

// Loads the chosen profile into the current user state.
void nactiProfil(StavUzivatele& stav, const QString& polozka);
// Writes a new profile: the user's name and exercise 1, nothing else.
void vytvorProfil(const QString& jmeno);
// Writes "Cislo cviceni" into the profile at `soubor`: the learner's own choice, any way.
void zapisCisloCviceni(const QString& soubor, std::int32_t cislo);
// The course's progress to `cislo`: never back behind the number the profile holds now,
// which another program or the learner's own choice may have moved on meanwhile. Returns
// the number the profile holds afterwards.
std::int32_t posunCisloCviceni(const QString& soubor, std::int32_t cislo);
// Renames the current profile; on success updates the state and writes the new name
// into the renamed file. False when the file system refused the rename.
bool prejmenujProfil(StavUzivatele& stav, const QString& noveJmeno);
// Deletes the profile of a list entry, whatever characters its file name holds, with its
// history: both go to the trash, or where there is none to "Uzivatele/Smazane/<name>
// <date and time>", so that a mistake can be undone. Returns that folder, empty when the
// trash took them. Throws ChybaSouboru when it cannot (a read-only profile among them).
QString smazProfil(const QString& polozka);

// The list entry of the profile at `soubor`: its file name without ".uzi".
QString polozkaProfilu(const QString& soubor);

// Creates "Uzivatele" unless it is there; false when that failed (a file of that name).
bool vytvorSlozku();
// Called at start: clears what interrupted writes left in "Uzivatele", and renames a
// profile whose file name is Windows-1250 bytes to the same name in the system's
// encoding, so that it is listed.
void uklidSlozku();

SadaBarev nactiBarvy(const QString& soubor);
void zapisBarvy(const QString& soubor, const SadaBarev& barvy);
NastaveniTestu nactiNastaveniTestu(const QString& soubor);
void zapisNastaveniTestu(const QString& soubor, const NastaveniTestu& nastaveni);

// Whether the typing windows show the keyboard under the text: "Klavesnice" in the
// section "Psani", which readers that do not know it skip. On unless switched off.
bool nactiKlavesniciPriPsani(const QString& soubor);
void zapisKlavesniciPriPsani(const QString& soubor, bool zapnuta);

} // namespace profily
