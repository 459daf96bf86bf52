#include "core/profile/Profil.h"

#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>

namespace profily {
namespace {

const QByteArray SekceUzivatel = "Uzivatel";
const QByteArray SekceBarvy = "Barvy";
const QByteArray SekceTester = "Tester";
const QByteArray KlicJmeno = "Jmeno";
const QByteArray KlicCisloCviceni = "Cislo cviceni";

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

} // namespace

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
    return vseZakodovano && !ridiciZnak && !jmeno.isEmpty() && jmeno != QLatin1String(".") &&
           jmeno != QLatin1String("..") && !jmeno.contains(QLatin1Char('/')) &&
           !jmeno.contains(QLatin1Char('\\'));
}

QStringList seznamUzivatelu()
{
    QStringList polozky;
    const QDir slozka(Slozka);
    // A name may begin with a dot; its profile must still be listed.
    for (const QString& soubor : slozka.entryList(QDir::Files | QDir::Hidden)) {
        if (soubor.endsWith(Pripona) && soubor.size() > Pripona.size())
            polozky.append(soubor.chopped(Pripona.size()));
    }
    return polozky;
}

bool existujeProfil(const QString& jmeno)
{
    return jePlatneJmenoSouboru(jmeno) && QFile::exists(cestaProfilu(jmeno));
}

void nactiProfil(StavUzivatele& stav, const QString& polozka)
{
    stav.nastavSoubor(cestaProfilu(polozka));
    const IniSoubor soubor = IniSoubor::nacti(stav.SouborUzivatele());
    stav.nastavJmeno(cp1250::naUnicode(soubor.ctiText(SekceUzivatel, KlicJmeno, {})));
    stav.CisloCviceni = soubor.ctiCislo(SekceUzivatel, "Cislo Cviceni", 1);
}

void vytvorProfil(const QString& jmeno)
{
    if (!jePlatneJmenoSouboru(jmeno))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit soubor"), jmeno + Pripona, EINVAL);
    IniSoubor soubor;
    soubor.zapisText(SekceUzivatel, KlicJmeno, text1250(jmeno));
    soubor.zapisCislo(SekceUzivatel, KlicCisloCviceni, 1);
    soubor.uloz(cestaProfilu(jmeno));
}

void zapisCisloCviceni(const QString& soubor, std::int32_t cislo)
{
    zmenIniSoubor(soubor, [&](IniSoubor& ini) { ini.zapisCislo(SekceUzivatel, KlicCisloCviceni, cislo); });
}

bool prejmenujProfil(StavUzivatele& stav, const QString& noveJmeno)
{
    const QString novaCesta = cestaProfilu(noveJmeno);
    // QFile::rename would replace nothing, but says so only on some systems: ask first.
    if (!jePlatneJmenoSouboru(noveJmeno) || QFile::exists(novaCesta) ||
        !QFile::rename(stav.SouborUzivatele(), novaCesta))
        return false;
    historie::prejmenuj(stav.SouborUzivatele(), novaCesta);
    stav.nastavSoubor(novaCesta);
    stav.nastavJmeno(noveJmeno);
    zmenIniSoubor(stav.SouborUzivatele(),
                  [&](IniSoubor& ini) { ini.zapisText(SekceUzivatel, KlicJmeno, text1250(noveJmeno)); });
    return true;
}

void smazProfil(const QString& polozka)
{
    // A read-only profile stays, as it does where the format comes from: the learner
    // protected it, and the file system here would let it go with its folder writable.
    const QFileInfo soubor(cestaProfilu(polozka));
    if (jePlatneJmenoSouboru(polozka) && soubor.permissions().testFlag(QFileDevice::WriteOwner) &&
        QFile::remove(soubor.filePath()))
        historie::smaz(soubor.filePath());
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
    zmenIniSoubor(soubor, [&](IniSoubor& ini) {
        for (const KlicBarvy& k : KliceBarev)
            ini.zapisCislo(SekceBarvy, k.klic, static_cast<std::int32_t>(barvy.*k.barva));
    });
}

NastaveniTestu nactiNastaveniTestu(const QString& soubor)
{
    const IniSoubor ini = IniSoubor::nacti(soubor);
    NastaveniTestu n;
    n.UhozuNaSplneni = static_cast<std::uint16_t>(ini.ctiCislo(SekceTester, "Uhozu na splneni", 100));
    n.UhozuZaChybu = static_cast<std::uint16_t>(ini.ctiCislo(SekceTester, "Uhozu za chybu", 20));
    return n;
}

void zapisNastaveniTestu(const QString& soubor, const NastaveniTestu& nastaveni)
{
    zmenIniSoubor(soubor, [&](IniSoubor& ini) {
        ini.zapisCislo(SekceTester, "Uhozu na splneni", nastaveni.UhozuNaSplneni);
        ini.zapisCislo(SekceTester, "Uhozu za chybu", nastaveni.UhozuZaChybu);
    });
}

} // namespace profily
