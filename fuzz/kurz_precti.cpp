// SPDX-License-Identifier: GPL-3.0-or-later
// The course compiler on any text: every problem reported on a line of the source, and a
// source it accepts becomes a course file that the program reads exercise by exercise as
// written and that goes back to a source compiling to the same bytes.

#include "Vlastnost.h"

#include "core/course/ZdrojKurzu.h"
#include "core/platform/ChybaSouboru.h"

#include <QBuffer>

#include <algorithm>

namespace {

int pocetRadku(const QByteArray& text)
{
    return static_cast<int>(text.count('\n')) + (text.endsWith('\n') ? 0 : 1);
}

void overChyby(const zdrojkurzu::PrectenyZdroj& precteny, const QByteArray& zdroj)
{
    const int radku = pocetRadku(zdroj);
    for (const zdrojkurzu::ChybaZdroje& chyba : precteny.chyby)
        vyzaduj(chyba.radek >= 1 && chyba.radek <= radku && !chyba.text.isEmpty(),
                "každá chyba má text a řádek zdroje");
    vyzaduj(std::is_sorted(precteny.chyby.begin(), precteny.chyby.end(),
                           [](const auto& a, const auto& b) { return a.radek < b.radek; }),
            "chyby jdou v pořadí řádků");
}

// The program's own reader finds each exercise of the compiled file as the source said.
void overCteniProgramem(const zdrojkurzu::Kurz& kurz, const QByteArray& soubor)
{
    QBuffer zarizeni;
    zarizeni.setData(soubor);
    zarizeni.open(QIODevice::ReadOnly);
    vyzaduj(osnovy::ctiPocetCviceni(zarizeni) == kurz.cviceni.size(), "počet cvičení souhlasí");
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni) {
        if (cviceni.surovyZaznam)
            continue;
        vyzaduj(zdrojkurzu::chybyCviceni(cviceni.cviceni).isEmpty(),
                "přijaté cvičení nemá žádnou vadu");
        vyzaduj(osnovy::ctiCviceni(zarizeni, cviceni.cislo) == cviceni.cviceni,
                "program čte cvičení tak, jak je zdroj zapsal");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray zdroj = bajtyVstupu(data, velikost);
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(zdroj);
    overChyby(precteny, zdroj);
    if (!precteny.chyby.empty())
        return 0;

    const QByteArray soubor = zdrojkurzu::preloz(precteny.kurz);
    try {
        overCteniProgramem(precteny.kurz, soubor);
        const zdrojkurzu::Kurz zpet = zdrojkurzu::rozloz(soubor);
        vyzaduj(zdrojkurzu::preloz(zpet) == soubor, "přeložený kurz se rozloží a přeloží stejně");
        const zdrojkurzu::PrectenyZdroj znovu = zdrojkurzu::precti(zdrojkurzu::zapis(zpet));
        vyzaduj(znovu.chyby.empty() && zdrojkurzu::preloz(znovu.kurz) == soubor,
                "zdroj rozloženého kurzu se přeloží na tentýž soubor");
    } catch (const ChybaSouboru&) {
        vyzaduj(false, "přeložený kurz se dá přečíst");
    }
    return 0;
}
