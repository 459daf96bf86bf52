// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile/Profil.h"

#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"
#include "core/platform/Kos.h"
#include "core/platform/Soubory.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>

namespace profily {
namespace {

constexpr QByteArrayView SekceUzivatel = "Uzivatel";
constexpr QByteArrayView SekceBarvy = "Barvy";
constexpr QByteArrayView SekceTester = "Tester";
// Settings that came after the first version; older readers pass over the section.
constexpr QByteArrayView SekcePsani = "Psani";
constexpr QByteArrayView KlicKlavesnice = "Klavesnice";
constexpr QByteArrayView KlicJmeno = "Jmeno";
// Written so; the loading asks for "Cislo Cviceni", the same key to the profile functions.
constexpr QByteArrayView KlicCisloCviceni = "Cislo cviceni";
constexpr std::int32_t VychoziCisloCviceni = 1;

QByteArray text1250(const QString& text)
{
    return cp1250::zUnicode(text);
}

struct KlicBarvy {
    const char* klic;
    std::uint32_t SadaBarev::*barva;
};

// The order in which the colours are read and written.
constexpr KlicBarvy KliceBarev[] = {
    {"Normalni pismo", &SadaBarev::BarvaPisma},
    {"Spravne znaky", &SadaBarev::BarvaSpravnych},
    {"Chybne pismo", &SadaBarev::BarvaChybnych},
    {"Pozadi", &SadaBarev::BarvaPozadi},
    {"Pozadi pri chybe", &SadaBarev::BarvaPozadiPriChybe},
};

struct KlicNastaveni {
    const char* klic;
    std::uint16_t NastaveniTestu::*hodnota;
};

constexpr KlicNastaveni KliceNastaveni[] = {
    {"Uhozu na splneni", &NastaveniTestu::UhozuNaSplneni},
    {"Uhozu za chybu", &NastaveniTestu::UhozuZaChybu},
};

// Every change of an existing profile: read afresh, so a key another program wrote
// meanwhile stays, and never made anew when it has gone.
template <typename Zmena> void zmenProfil(const QString& soubor, Zmena zmena)
{
    if (!soubory::existuje(soubor))
        throw ChybaSouboru::sDuvodem(
            QStringLiteral("Nelze zapsat soubor"), soubor,
            QStringLiteral("Uživatel už neexistuje, jiný program ho přejmenoval nebo smazal."));
    zmenIniSoubor(soubor, zmena);
}

bool jeMezera(QChar z)
{
    return z == u' ' || z == u'\t';
}

// A name of a file in "Uzivatele", never a path to anywhere else.
bool jeNazevVeSlozce(const QString& jmeno)
{
    return !jmeno.isEmpty() && jmeno != QLatin1String(".") && jmeno != QLatin1String("..") &&
           !jmeno.contains(QLatin1Char('/')) && !jmeno.contains(QChar(0));
}

} // namespace

QString upravJmeno(const QString& napsane)
{
    qsizetype zacatek = 0;
    qsizetype konec = napsane.size();
    while (zacatek < konec && jeMezera(napsane[zacatek]))
        ++zacatek;
    while (konec > zacatek && jeMezera(napsane[konec - 1]))
        --konec;
    return napsane.sliced(zacatek, konec - zacatek);
}

bool jeJmenoZadano(const QString& napsane)
{
    return !upravJmeno(napsane).isEmpty();
}

QString cestaProfilu(const QString& jmeno)
{
    return Slozka + QLatin1Char('/') + jmeno + Pripona;
}

bool jePlatneJmenoSouboru(const QString& jmeno)
{
    bool vseZakodovano = false;
    cp1250::zUnicode(jmeno, &vseZakodovano);
    // Control characters are no file name characters where the format comes from, and a
    // line break would split the "Jmeno" line of the profile.
    const bool ridiciZnak =
        std::any_of(jmeno.begin(), jmeno.end(), [](QChar z) { return z.unicode() < 0x20; });
    return vseZakodovano && !ridiciZnak && jeNazevVeSlozce(jmeno) &&
           !jmeno.contains(QLatin1Char('\\')) && jmeno == upravJmeno(jmeno);
}

QStringList seznamUzivatelu()
{
    QStringList polozky;
    // A name may begin with a dot; its profile must still be listed.
    for (const QString& soubor : soubory::nazvySouboru(Slozka)) {
        if (soubor.endsWith(Pripona) && soubor.size() > Pripona.size())
            polozky.append(soubor.chopped(Pripona.size()));
    }
    return polozky;
}

bool existujeProfil(const QString& jmeno)
{
    return jePlatneJmenoSouboru(jmeno) && soubory::existuje(cestaProfilu(jmeno));
}

void nactiProfil(StavUzivatele& stav, const QString& polozka)
{
    stav.nastavSoubor(cestaProfilu(polozka));
    const IniSoubor soubor = IniSoubor::nacti(stav.SouborUzivatele());
    stav.nastavJmeno(cp1250::naUnicode(soubor.ctiText(SekceUzivatel, KlicJmeno, {})));
    stav.CisloCviceni = soubor.ctiCislo(SekceUzivatel, KlicCisloCviceni, VychoziCisloCviceni);
}

void vytvorProfil(const QString& jmeno)
{
    if (!jePlatneJmenoSouboru(jmeno))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit soubor"), jmeno + Pripona,
                                   EINVAL);
    IniSoubor soubor;
    soubor.zapisText(SekceUzivatel, KlicJmeno, text1250(jmeno));
    soubor.zapisCislo(SekceUzivatel, KlicCisloCviceni, VychoziCisloCviceni);
    soubor.uloz(cestaProfilu(jmeno));
}

void zapisCisloCviceni(const QString& soubor, std::int32_t cislo)
{
    zmenProfil(soubor,
               [&](IniSoubor& ini) { ini.zapisCislo(SekceUzivatel, KlicCisloCviceni, cislo); });
}

std::int32_t posunCisloCviceni(const QString& soubor, std::int32_t cislo)
{
    std::int32_t zapsane = cislo;
    zmenProfil(soubor, [&](IniSoubor& ini) {
        zapsane = std::max(cislo, ini.ctiCislo(SekceUzivatel, KlicCisloCviceni, cislo));
        ini.zapisCislo(SekceUzivatel, KlicCisloCviceni, zapsane);
    });
    return zapsane;
}

bool prejmenujProfil(StavUzivatele& stav, const QString& noveJmeno)
{
    const QString novaCesta = cestaProfilu(noveJmeno);
    if (!jePlatneJmenoSouboru(noveJmeno))
        return false;
    try {
        soubory::prejmenuj(stav.SouborUzivatele(), novaCesta);
    } catch (const ChybaSouboru&) {
        return false;
    }
    historie::prejmenuj(stav.SouborUzivatele(), novaCesta);
    stav.nastavSoubor(novaCesta);
    stav.nastavJmeno(noveJmeno);
    zmenProfil(stav.SouborUzivatele(), [&](IniSoubor& ini) {
        ini.zapisText(SekceUzivatel, KlicJmeno, text1250(noveJmeno));
    });
    return true;
}

QString smazProfil(const QString& polozka)
{
    const QString cesta = cestaProfilu(polozka);
    if (!jeNazevVeSlozce(polozka))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze smazat soubor"), cesta, EINVAL);
    // A read-only profile stays, as it does where the format comes from: the learner
    // protected it, and the file system here would let it go with its folder writable.
    const QFileInfo soubor(cesta);
    if (!soubory::existuje(cesta))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze smazat soubor"), cesta, ENOENT);
    if (!soubor.isSymLink() && !soubor.permissions().testFlag(QFileDevice::WriteOwner))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze smazat soubor"), cesta, EACCES);
    // No colons: a Windows share takes none in a name.
    const QString kdy =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return kos::odloz({cesta, historie::cestaHistorie(cesta)},
                      Slozka + QStringLiteral("/Smazane/") + polozka + QLatin1Char(' ') + kdy)
        .slozka;
}

QString polozkaProfilu(const QString& soubor)
{
    const QString nazev = QFileInfo(soubor).fileName();
    return nazev.endsWith(Pripona) ? nazev.chopped(Pripona.size()) : nazev;
}

bool vytvorSlozku()
{
    return QFileInfo(Slozka).isDir() || QDir().mkdir(Slozka);
}

void uklidSlozku()
{
    soubory::uklidDocasneSoubory(Slozka);
    // A profile named in Windows-1250 bytes, as one copied from a Windows disk is, gets
    // the same name in the system's encoding, so that it is listed and can be opened.
    soubory::prejmenujNazvyMimoUtf8(Slozka, [](QByteArrayView nazev) {
        return nazev.endsWith(QByteArrayView(".uzi")) ? cp1250::naUnicode(nazev) : QString();
    });
}

SadaBarev nactiBarvy(const QString& soubor)
{
    const IniSoubor ini = IniSoubor::nacti(soubor);
    SadaBarev barvy;
    for (const KlicBarvy& k : KliceBarev)
        barvy.*k.barva = static_cast<std::uint32_t>(
            ini.ctiCislo(SekceBarvy, k.klic, static_cast<std::int32_t>(barvy.*k.barva)));
    return barvy;
}

void zapisBarvy(const QString& soubor, const SadaBarev& barvy)
{
    zmenProfil(soubor, [&](IniSoubor& ini) {
        for (const KlicBarvy& k : KliceBarev)
            ini.zapisCislo(SekceBarvy, k.klic, static_cast<std::int32_t>(barvy.*k.barva));
    });
}

NastaveniTestu nactiNastaveniTestu(const QString& soubor)
{
    const IniSoubor ini = IniSoubor::nacti(soubor);
    NastaveniTestu nastaveni;
    // The test holds 16 bits and keeps the low ones of whatever the profile says. Kept on
    // purpose: a test file stores both in 16 bits (TestovySoubor.h).
    for (const KlicNastaveni& k : KliceNastaveni)
        nastaveni.*k.hodnota =
            static_cast<std::uint16_t>(ini.ctiCislo(SekceTester, k.klic, nastaveni.*k.hodnota));
    return nastaveni;
}

void zapisNastaveniTestu(const QString& soubor, const NastaveniTestu& nastaveni)
{
    zmenProfil(soubor, [&](IniSoubor& ini) {
        for (const KlicNastaveni& k : KliceNastaveni)
            ini.zapisCislo(SekceTester, k.klic, nastaveni.*k.hodnota);
    });
}

bool nactiKlavesniciPriPsani(const QString& soubor)
{
    return IniSoubor::nacti(soubor).ctiCislo(SekcePsani, KlicKlavesnice, 1) != 0;
}

void zapisKlavesniciPriPsani(const QString& soubor, bool zapnuta)
{
    zmenProfil(soubor, [&](IniSoubor& ini) {
        ini.zapisCislo(SekcePsani, KlicKlavesnice, zapnuta ? 1 : 0);
    });
}

} // namespace profily
