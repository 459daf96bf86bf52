// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/PrehledTridy.h"

#include "core/history/CsvHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "core/typing/Chybovost.h"

#include <QDateTime>

#include <algorithm>

namespace trida {

using namespace historie;

namespace {

// Seconds since the epoch of the local midnight that starts `den`; every period bound is such a
// midnight.
std::int64_t zacatekDne(QDate den)
{
    return QDateTime(den, QTime(0, 0)).toSecsSinceEpoch();
}

// Only these kinds count towards splneno and nesplneno; a passed Zkouska is tallied separately in
// zkousek.
bool jeVysledek(Druh druh)
{
    return druh == Druh::Kurz || druh == Druh::Test || druh == Druh::Procviceni;
}

// Errors and strokes of the whole period, so that a short result weighs as little as it
// is; in 64 bits, which a year of the largest counts a line can hold does not overflow.
struct Uhozy {
    std::int64_t uhozy = 0;
    std::int64_t chyby = 0;
};

void zapocti(RadekPrehledu& r, const Zaznam& z, Uhozy& soucet)
{
    r.sekund += z.sekundy;
    if (jeVysledek(z.druh)) {
        r.splneno += z.verdikt == Verdikt::Splneno;
        r.nesplneno += z.verdikt == Verdikt::Nesplneno;
    }
    if (z.druh == Druh::Zkouska && z.verdikt == Verdikt::Splneno) {
        ++r.zkousek;
        // value_or makes the first passed exam its own best, so no sentinel speed is needed.
        r.nejlepsiZkouska =
            std::max(r.nejlepsiZkouska.value_or(z.cistaRychlost), z.cistaRychlost);
    }
    if (z.druh == Druh::ZmenaCviceni)
        r.preskoceno += std::max<std::int64_t>(0, std::int64_t{z.cisloCviceni} - z.pozadavek - 1);
    if (maRychlost(z)) {
        r.nejlepsiRychlost =
            std::max(r.nejlepsiRychlost.value_or(z.cistaRychlost), z.cistaRychlost);
        // The last such record in list order, not the fastest.
        r.posledniRychlost = z.cistaRychlost;
    }
    soucet.uhozy += z.uhozy;
    soucet.chyby += z.chyby;
}

QString textCisla(const std::optional<std::int32_t>& cislo)
{
    return cislo ? QString::number(*cislo) : QString();
}

} // namespace

Obdobi tentoTyden(QDate dnes)
{
    // dayOfWeek is 1 on Monday, so on a Wednesday (3) addDays(−2) reaches Monday; the end is
    // tomorrow's midnight, so all of today counts.
    return {zacatekDne(dnes.addDays(1 - dnes.dayOfWeek())), zacatekDne(dnes.addDays(1))};
}

Obdobi tentoMesic(QDate dnes)
{
    return {zacatekDne(QDate(dnes.year(), dnes.month(), 1)), zacatekDne(dnes.addDays(1))};
}

Obdobi rozsahDni(QDate prvni, QDate posledni)
{
    // Ends at the midnight after `posledni`, so the last day counts whole.
    return {zacatekDne(prvni), zacatekDne(posledni.addDays(1))};
}

RadekPrehledu radekPrehledu(const QString& jmeno, std::int32_t cisloCviceni,
                            const NactenaHistorie& historie, const Obdobi& obdobi)
{
    RadekPrehledu r;
    r.jmeno = jmeno;
    r.cisloCviceni = cisloCviceni;
    r.historieNectena = historie.nectena;
    Uhozy soucet;
    for (const Zaznam& z : historie.zaznamy) {
        // Tracks the latest moment over all loaded records, not just the period; with >=, the
        // later of equal moments supplies the UTC offset.
        if (!r.posledni || z.okamzik >= *r.posledni) {
            r.posledni = z.okamzik;
            r.posunPoslednihoUtc = z.posunUtc;
        }
        if (obdobi.obsahuje(z.okamzik))
            zapocti(r, z, soucet);
    }
    // Left unset with no strokes, which avoids dividing by zero and shows an empty cell.
    if (soucet.uhozy > 0)
        r.chybovostSetiny = setinyProcenta(soucet.chyby, soucet.uhozy);
    // Weak spots come from every loaded record, not only those inside the period.
    const SlabaMista slaba = zvolSlabaMista(historie.zaznamy);
    QStringList znaky;
    // Each byte is a CP1250 character, turned into Unicode before it is named.
    for (char bajt : slaba.znaky)
        znaky.append(nazevZnaku(cp1250::znak(static_cast<unsigned char>(bajt)).unicode()));
    r.slabeZnaky = znaky.join(QStringLiteral(", "));
    return r;
}

std::vector<RadekPrehledu> prehledTridy(const Obdobi& obdobi)
{
    std::vector<RadekPrehledu> radky;
    for (const QString& polozka : profily::seznamUzivatelu()) {
        const QString profil = profily::cestaProfilu(polozka);
        const IniSoubor ini = IniSoubor::nacti(profil);
        QString jmeno = cp1250::naUnicode(ini.ctiText("Uzivatel", "Jmeno", {}));
        // A profile without a name is shown under its list entry.
        if (jmeno.isEmpty())
            jmeno = polozka;
        // An unreadable or missing exercise number reads as 1.
        radky.push_back(radekPrehledu(jmeno, ini.ctiCislo("Uzivatel", "Cislo Cviceni", 1),
                                      nactiOd(cestaHistorie(profil), obdobi.od, NedavnychVysledku),
                                      obdobi));
        // Set after construction, so the row keeps its list entry even when the shown name
        // differs.
        radky.back().polozka = polozka;
    }
    return radky;
}

QStringList nazvySloupcu()
{
    // Short, so that all twelve fit a window and an A4 page; the speeds are net ones.
    return {QStringLiteral("Jméno"),
            QStringLiteral("Cvičení"),
            QStringLiteral("Naposledy"),
            QStringLiteral("Procvičováno"),
            QStringLiteral("Splněno"),
            QStringLiteral("Nesplněno"),
            QStringLiteral("Nejlepší rychlost"),
            QStringLiteral("Poslední rychlost"),
            QStringLiteral("Chybovost (%)"),
            QStringLiteral("Zkoušky (nejlepší)"),
            QStringLiteral("Přeskočeno"),
            QStringLiteral("Slabá místa")};
}

QStringList textyRadku(const RadekPrehledu& r)
{
    // One text per column in the order of nazvySloupcu; unset values give empty cells.
    return {r.jmeno,
            QString::number(r.cisloCviceni),
            r.posledni ? textCasu(*r.posledni, r.posunPoslednihoUtc) : QString(),
            textDoby(r.sekund),
            QString::number(r.splneno),
            QString::number(r.nesplneno),
            textCisla(r.nejlepsiRychlost),
            textCisla(r.posledniRychlost),
            r.chybovostSetiny ? textChybovosti(*r.chybovostSetiny) : QString(),
            // How many passed, and the net speed of the best: "2 (243)".
            r.nejlepsiZkouska ? QStringLiteral("%1 (%2)").arg(r.zkousek).arg(*r.nejlepsiZkouska)
                              : QString::number(r.zkousek),
            QString::number(r.preskoceno),
            r.slabeZnaky};
}

QByteArray csvPrehledu(const std::vector<RadekPrehledu>& radky)
{
    // A spreadsheet sums seconds, not "1 h 05 min".
    constexpr int SloupecDoby = 3;
    QStringList nazvy = nazvySloupcu();
    // The header names the unit, since the cells below hold raw seconds.
    nazvy[SloupecDoby] = QStringLiteral("Procvičováno (s)");
    QByteArray csv = csvZacatek(nazvy);
    for (const RadekPrehledu& r : radky) {
        QStringList texty = textyRadku(r);
        texty[SloupecDoby] = QString::number(r.sekund);
        csv += csvRadek(texty);
    }
    return csv;
}

} // namespace trida
