// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/PrehledTridy.h"

#include "core/history/CsvHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"

#include <algorithm>

namespace trida {

using namespace historie;

RadekPrehledu radekPrehledu(const QString& jmeno, std::int32_t cisloCviceni,
                            const NactenaHistorie& historie, std::int64_t ted)
{
    RadekPrehledu r;
    r.jmeno = jmeno;
    r.cisloCviceni = cisloCviceni;
    r.historieNectena = historie.nectena;
    for (const Zaznam& z : historie.zaznamy) {
        r.sekund += z.sekundy;
        if (!r.posledni || z.okamzik >= *r.posledni) {
            r.posledni = z.okamzik;
            r.posunPoslednihoUtc = z.posunUtc;
        }
        if (maRychlost(z) && z.okamzik > ted - SekundTydne && z.okamzik <= ted)
            r.nejlepsiTyden = std::max(r.nejlepsiTyden.value_or(z.cistaRychlost), z.cistaRychlost);
    }
    const SlabaMista slaba = zvolSlabaMista(historie.zaznamy);
    QStringList znaky;
    for (char bajt : slaba.znaky)
        znaky.append(nazevZnaku(cp1250::znak(static_cast<unsigned char>(bajt)).unicode()));
    r.slabeZnaky = znaky.join(QStringLiteral(", "));
    return r;
}

std::vector<RadekPrehledu> prehledTridy(std::int64_t ted)
{
    std::vector<RadekPrehledu> radky;
    for (const QString& polozka : profily::seznamUzivatelu()) {
        const QString profil = profily::cestaProfilu(polozka);
        const IniSoubor ini = IniSoubor::nacti(profil);
        QString jmeno = cp1250::naUnicode(ini.ctiText("Uzivatel", "Jmeno", {}));
        if (jmeno.isEmpty())
            jmeno = polozka;
        radky.push_back(radekPrehledu(jmeno, ini.ctiCislo("Uzivatel", "Cislo Cviceni", 1),
                                      nacti(cestaHistorie(profil), NedavnychVysledku), ted));
    }
    return radky;
}

QByteArray csvPrehledu(const std::vector<RadekPrehledu>& radky)
{
    QByteArray csv = csvZacatek({QStringLiteral("Jméno"), QStringLiteral("Cvičení"),
                                 QStringLiteral("Naposledy"), QStringLiteral("Procvičováno (s)"),
                                 QStringLiteral("Nejlepší čisté úhozy za minutu za týden"),
                                 QStringLiteral("Slabá místa")});
    for (const RadekPrehledu& r : radky) {
        csv += csvRadek({r.jmeno, QString::number(r.cisloCviceni),
                         r.posledni ? textCasu(*r.posledni, r.posunPoslednihoUtc) : QString(),
                         QString::number(r.sekund),
                         r.nejlepsiTyden ? QString::number(*r.nejlepsiTyden) : QString(),
                         r.slabeZnaky});
    }
    return csv;
}

} // namespace trida
