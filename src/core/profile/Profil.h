#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The learner's profile: "Uzivatele/<name>.uzi" under the working folder, an INI file
// with the sections "Uzivatel", "Barvy", "Tester" and "Psani". Every operation opens the file,
// reads or writes what it needs and closes it again; nothing is cached. Writes throw
// ChybaSouboru.

// The five display colours of the typing windows, each 0x00BBGGRR.
struct SadaBarev {
    std::uint32_t BarvaPisma = 0;
    std::uint32_t BarvaSpravnych = 65280;
    std::uint32_t BarvaChybnych = 255;
    std::uint32_t BarvaPozadi = 16777215;
    std::uint32_t BarvaPozadiPriChybe = 11184895;

    bool operator==(const SadaBarev&) const = default;
};

// The free test's required net speed and penalty per error.
struct NastaveniTestu {
    std::uint16_t UhozuNaSplneni = 100;
    std::uint16_t UhozuZaChybu = 20;

    bool operator==(const NastaveniTestu&) const = default;
};

// Who is learning now. Stored texts keep only their first 20 (name) or 35 (path)
// characters, as the fields that hold them always did.
class StavUzivatele {
public:
    static constexpr int DelkaJmena = 20;
    static constexpr int DelkaSouboru = 35;

    const QString& JmenoUzivatele() const { return m_jmeno; }
    const QString& SouborUzivatele() const { return m_soubor; }
    std::int32_t CisloCviceni = 0;

    void nastavJmeno(const QString& jmeno) { m_jmeno = jmeno.left(DelkaJmena); }
    void nastavSoubor(const QString& soubor) { m_soubor = soubor.left(DelkaSouboru); }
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

// A name the file system accepts as the file name of a profile: no path separators,
// not "." or "..", no control characters, nothing Windows-1250 cannot hold.
bool jePlatneJmenoSouboru(const QString& jmeno);

// The list entries: profile file names without ".uzi", in no particular order.
QStringList seznamUzivatelu();
bool existujeProfil(const QString& jmeno);

// Loads the chosen profile into the current user state.
void nactiProfil(StavUzivatele& stav, const QString& polozka);
// Writes a new profile: the user's name and exercise 1, nothing else.
void vytvorProfil(const QString& jmeno);
// Writes "Cislo cviceni" into the profile at `soubor`.
void zapisCisloCviceni(const QString& soubor, std::int32_t cislo);
// Renames the current profile; on success updates the state and writes the new name
// into the renamed file. False when the file system refused the rename.
bool prejmenujProfil(StavUzivatele& stav, const QString& noveJmeno);
// Deletes a profile; a failure (a read-only profile among them) is not reported.
void smazProfil(const QString& polozka);

SadaBarev nactiBarvy(const QString& soubor);
void zapisBarvy(const QString& soubor, const SadaBarev& barvy);
NastaveniTestu nactiNastaveniTestu(const QString& soubor);
void zapisNastaveniTestu(const QString& soubor, const NastaveniTestu& nastaveni);

// Whether the typing windows show the keyboard under the text: "Klavesnice" in the
// section "Psani", which readers that do not know it skip. On unless switched off.
bool nactiKlavesniciPriPsani(const QString& soubor);
void zapisKlavesniciPriPsani(const QString& soubor, bool zapnuta);

} // namespace profily
