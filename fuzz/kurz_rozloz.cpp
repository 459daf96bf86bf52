// SPDX-License-Identifier: GPL-3.0-or-later
// Any course file whose records lie within it goes to a source and back to the same
// bytes, and the source it gives reads back without a single error.

#include "Vlastnost.h"

#include "core/course/ZdrojKurzu.h"
#include "core/platform/ChybaSouboru.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray soubor = bajtyVstupu(data, velikost);
    zdrojkurzu::Kurz kurz;
    try {
        kurz = zdrojkurzu::rozloz(soubor);
    } catch (const ChybaSouboru&) {
        return 0;
    }
    vyzaduj(zdrojkurzu::preloz(kurz) == soubor, "rozložený kurz se přeloží na tytéž bajty");

    const QByteArray zdroj = zdrojkurzu::zapis(kurz);
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(zdroj);
    vyzaduj(precteny.chyby.empty(), "zapsaný zdroj se přečte bez chyb");
    vyzaduj(zdrojkurzu::preloz(precteny.kurz) == soubor,
            "přečtený zdroj se přeloží na původní soubor");
    vyzaduj(zdrojkurzu::zapis(precteny.kurz) == zdroj, "přečtený zdroj se zapíše stejně");
    return 0;
}
