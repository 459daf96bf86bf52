// SPDX-License-Identifier: GPL-3.0-or-later
// A history file, whatever its bytes: read whole, in pieces, or with the recent records'
// characters only, it gives the records of exactly the lines that read on their own (a
// line over the cap is none), the class overview comes out the same both ways, the
// statistics sum without overflow, and every record read writes back to a line that
// reads as the same record.

#include "Vlastnost.h"

#include "core/classroom/PrehledTridy.h"
#include "core/history/RadekHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/StatistikaHistorie.h"

#include <QList>

#include <limits>

namespace {

using namespace historie;
using namespace trida;

std::vector<Zaznam> poRadcich(const QByteArray& obsah)
{
    std::vector<Zaznam> zaznamy;
    QList<QByteArray> radky = obsah.split('\n');
    radky.removeLast(); // its LF was never written
    for (const QByteArray& radek : radky) {
        if (radek.size() > NejdelsiRadek)
            continue;
        if (std::optional<Zaznam> z = ctiRadek(radek))
            zaznamy.push_back(std::move(*z));
    }
    return zaznamy;
}

bool stejnyRadekPrehledu(const RadekPrehledu& a, const RadekPrehledu& b)
{
    return a.posledni == b.posledni && a.posunPoslednihoUtc == b.posunPoslednihoUtc &&
           a.sekund == b.sekund && a.splneno == b.splneno && a.nesplneno == b.nesplneno &&
           a.nejlepsiRychlost == b.nejlepsiRychlost && a.posledniRychlost == b.posledniRychlost &&
           a.chybovostSetiny == b.chybovostSetiny && a.zkousek == b.zkousek &&
           a.preskoceno == b.preskoceno && a.slabeZnaky == b.slabeZnaky;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray obsah = bajtyVstupu(data, velikost);
    NactenaHistorie cela;
    cela.zaznamy = ctiZaznamy(obsah);
    vyzaduj(cela.zaznamy == poRadcich(obsah),
            "soubor dá záznamy právě těch řádků, které se přečtou");

    // The first byte picks how many records keep their characters, so that the border
    // falls anywhere in a short file, too, and how long the pieces are.
    const std::size_t seZnaky = velikost > 0 ? data[0] % 8 : 0;
    const qsizetype kus = velikost > 0 ? data[0] / 8 + 1 : 1;
    CteniZaznamu poKusech;
    for (qsizetype i = 0; i < obsah.size(); i += kus)
        poKusech.pridej(QByteArrayView(obsah).sliced(i, std::min(kus, obsah.size() - i)));
    vyzaduj(std::move(poKusech).zaznamy() == cela.zaznamy, "po kusech jsou to tytéž záznamy");

    std::vector<Zaznam> ocekavane = cela.zaznamy;
    for (std::size_t i = 0; i + seZnaky < ocekavane.size(); ++i)
        ocekavane[i].znaky.clear();
    vyzaduj(ctiZaznamy(obsah, seZnaky) == ocekavane,
            "se znaky jen posledních záznamů jsou to tytéž záznamy");

    NactenaHistorie nedavne;
    nedavne.zaznamy = ctiZaznamy(obsah, NedavnychVysledku);
    const Obdobi vse{std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max()};
    vyzaduj(
        stejnyRadekPrehledu(radekPrehledu({}, 1, cela, vse), radekPrehledu({}, 1, nedavne, vse)),
        "přehled třídy je stejný jako z celé historie");

    // What the statistics window works out; the sanitizer catches an overflow.
    for (const SouhrnZnaku& s : nejvicChyb(cela.zaznamy, 10))
        vyzaduj(!popisZamen(s.zameny).isEmpty() || s.zameny.empty(), "záměny mají popis");
    dny(cela.zaznamy);
    chybovostPrstu(cela.zaznamy);

    for (const Zaznam& z : cela.zaznamy) {
        const QByteArray zapsany = radek(z);
        vyzaduj(zapsany.endsWith('\n') && ctiRadek(QByteArrayView(zapsany).chopped(1)) == z,
                "přečtený záznam se zapíše na řádek, který se přečte stejně");
    }
    return 0;
}
