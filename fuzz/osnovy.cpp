// SPDX-License-Identifier: GPL-3.0-or-later
// The course file as the program reads it: one exercise at a time by its number, never
// past the end of the file, and in agreement with the file taken apart as a whole.

#include "Vlastnost.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"

#include <QBuffer>

#include <algorithm>
#include <limits>

namespace {

// The exercises the fuzzer asks for: every number up to a limit, beyond the count and
// the extremes of the 32-bit number the profile holds.
std::vector<std::int32_t> ctenaCisla(std::uint32_t pocet)
{
    std::vector<std::int32_t> cisla = {std::numeric_limits<std::int32_t>::min(), -1,
                                       std::numeric_limits<std::int32_t>::max()};
    const std::int64_t nejvic = std::min<std::int64_t>(pocet, 64) + 1;
    for (std::int32_t cislo = 0; cislo <= nejvic; ++cislo)
        cisla.push_back(cislo);
    return cisla;
}

std::optional<osnovy::RozlozeneOsnovy> rozloz(const QByteArray& soubor)
{
    try {
        return osnovy::rozlozOsnovy(soubor);
    } catch (const ChybaSouboru&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray soubor = bajtyVstupu(data, velikost);
    const std::optional<osnovy::RozlozeneOsnovy> rozlozene = rozloz(soubor);
    if (rozlozene)
        vyzaduj(osnovy::zapisOsnovy(rozlozene->zaznamy, rozlozene->zbytek) == soubor,
                "soubor složený ze svých záznamů je týž soubor");

    QBuffer zarizeni;
    zarizeni.setData(soubor);
    zarizeni.open(QIODevice::ReadOnly);
    std::uint32_t pocet = 0;
    try {
        pocet = osnovy::ctiPocetCviceni(zarizeni);
    } catch (const ChybaSouboru&) {
        vyzaduj(velikost < 4, "počet cvičení chybí jen v souboru kratším než 4 bajty");
        return 0;
    }
    vyzaduj(!rozlozene || rozlozene->zaznamy.size() == pocet, "počet cvičení je počet záznamů");

    for (const std::int32_t cislo : ctenaCisla(pocet)) {
        std::optional<osnovy::Cviceni> cviceni;
        bool chyba = false;
        try {
            cviceni = osnovy::ctiCviceni(zarizeni, cislo);
        } catch (const ChybaSouboru&) {
            chyba = true;
        }
        if (static_cast<std::int64_t>(cislo) > pocet) {
            vyzaduj(!chyba && !cviceni, "cvičení za koncem kurzu znamená dokončený kurz");
            continue;
        }
        // Below 1 the program reads the first record, which a course of none lacks.
        if (!rozlozene || pocet == 0)
            continue;
        const QByteArray& zaznam = rozlozene->zaznamy.at(std::max(cislo, 1) - 1);
        if (const std::optional<osnovy::Cviceni> cele = osnovy::cviceniZeZaznamu(zaznam))
            vyzaduj(!chyba && cviceni == cele, "cvičení čtené samo je totéž co jeho záznam");
        else if (!zaznam.isEmpty() && static_cast<std::uint8_t>(zaznam[0]) > 5)
            vyzaduj(!chyba && cviceni && cviceni->TypCviceni == std::uint8_t(zaznam[0]) &&
                        cviceni->TextCviceni.isEmpty(),
                    "u neznámého typu se čte jen typ");
    }
    return 0;
}
