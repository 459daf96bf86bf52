// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/NovyZaznam.h"

#include "core/platform/Cp1250.h"
#include "core/platform/Zaokrouhleni.h"
#include "core/typing/PrubehPsani.h"
#include "core/typing/RychlostUhozu.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace historie {
namespace {

// Maps a tally byte to its record character: the run's no-key marker becomes ZadnaKlavesa,
// anything outside 0..255 becomes NeznamyZnak, and every other byte goes through the Windows-1250
// table.
char32_t unicode(int bajt)
{
    if (bajt == PrubehPsani::ZadnaKlavesa)
        return ZadnaKlavesa;
    if (bajt < 0 || bajt > 0xFF)
        return NeznamyZnak;
    return cp1250::znak(static_cast<unsigned char>(bajt)).unicode();
}

std::uint16_t sekundy16(std::int64_t sekundy)
{
    // The clamp keeps the divisor of the speed from being zero and fits it into 16 bits, so 0 s
    // counts as 1 s and 70000 s counts as 65535 s.
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(sekundy, 1, 65535));
}

std::int32_t sekundyOdPrvniKlavesy(const PrubehPsani& prubeh)
{
    // The run's milliseconds become whole seconds, divided and rounded by zaokrouhli on the wider
    // number type.
    return static_cast<std::int32_t>(
        zaokrouhli(RozsireneCislo(prubeh.milisekund()) / RozsireneCislo(1000)));
}

void spocitejRychlosti(Zaznam& z)
{
    // Net strokes are the strokes less the penalty for each error, worked in 64 bits because the
    // product can pass the int32 range; e.g. 300 strokes, 4 errors at 10 each give 260. A result
    // below zero stays negative, and the clamp only keeps it within int32.
    const std::int64_t ciste = std::int64_t{z.uhozy} - std::int64_t{z.chyby} * z.uhozuZaChybu;
    const auto ciste32 =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(ciste, INT32_MIN, INT32_MAX));
    z.cistaRychlost = RychlostUhozu(ciste32, sekundy16(z.sekundy));
    z.hrubaRychlost = RychlostUhozu(z.uhozy, sekundy16(z.sekundy));
}

} // namespace

Zaznam novyZaznam(Druh druh)
{
    // The local offset is stored beside the moment, so the record later shows the wall-clock time
    // at which it was typed.
    const QDateTime ted = QDateTime::currentDateTime();
    Zaznam z;
    z.druh = druh;
    z.okamzik = ted.toSecsSinceEpoch();
    z.posunUtc = ted.offsetFromUtc();
    return z;
}

Zaznam zaznamZmenyCviceni(std::int32_t stare, std::int32_t nove)
{
    Zaznam z = novyZaznam(Druh::ZmenaCviceni);
    // The new number counts as the exercise, and the old one goes into pozadavek.
    z.cisloCviceni = nove;
    z.pozadavek = stare;
    return z;
}

std::vector<ZnakZaznamu> znakyZPrubehu(const PrubehPsani& prubeh)
{
    // An ordered map keyed by Unicode character merges bytes that map to the same character (e.g.
    // several falling to NeznamyZnak), and it yields the characters sorted, which is how the
    // history line stores them.
    std::map<char32_t, ZnakZaznamu> znaky;
    for (int b = 0; b < 256; ++b) {
        const auto bajt = static_cast<unsigned char>(b);
        // A byte that was never expected and never missed gets no entry.
        if (prubeh.vyskyty(bajt) == 0 && prubeh.chyby(bajt) == 0)
            continue;
        ZnakZaznamu& z = znaky[unicode(b)];
        z.znak = unicode(b);
        z.vyskyty += prubeh.vyskyty(bajt);
        z.chyby += prubeh.chyby(bajt);
    }
    for (const auto& [klic, pocet] : prubeh.zameny()) {
        // Each confusion (expected byte, typed byte) is filed under the expected character. It
        // creates that entry if the tally had none, and it merges typed bytes that share a
        // character.
        std::vector<Zamena>& zameny = znaky[unicode(klic.first)].zameny;
        const char32_t napsany = unicode(klic.second);
        auto it = std::find_if(zameny.begin(), zameny.end(),
                               [&](const Zamena& z) { return z.napsany == napsany; });
        if (it == zameny.end())
            zameny.push_back({napsany, pocet});
        else
            it->pocet += pocet;
    }
    std::vector<ZnakZaznamu> vysledek;
    for (auto& [znak, z] : znaky) {
        // The most frequent confusions come first. Because the sort is stable, ties keep the order
        // in which they were first found.
        std::stable_sort(z.zameny.begin(), z.zameny.end(),
                         [](const Zamena& a, const Zamena& b) { return a.pocet > b.pocet; });
        vysledek.push_back(std::move(z));
    }
    return vysledek;
}

Zaznam zaznamOpisu(std::int32_t cisloCviceni, std::uint8_t typ, std::uint16_t kriterium,
                   std::uint16_t uhozuZaChybu, std::uint16_t sekundy, std::int32_t pocetChyb,
                   const PrubehPsani& prubeh, std::optional<std::int32_t> zobrazenaRychlost,
                   Verdikt verdikt)
{
    Zaznam z = novyZaznam(Druh::Kurz);
    z.cisloCviceni = cisloCviceni;
    z.typ = typ;
    // Zero means the window's clock never ran, so the time since the first key is used instead.
    z.sekundy = sekundy > 0 ? sekundy : sekundyOdPrvniKlavesy(prubeh);
    z.uhozy = prubeh.hrubeUhozy();
    z.chyby = pocetChyb;
    z.uhozuZaChybu = uhozuZaChybu;
    z.pozadavek = kriterium;
    z.verdikt = verdikt;
    z.znaky = znakyZPrubehu(prubeh);
    spocitejRychlosti(z);
    // The speed the window judged by replaces the computed net speed, while the gross speed stays
    // computed.
    if (zobrazenaRychlost)
        z.cistaRychlost = *zobrazenaRychlost;
    return z;
}

Zaznam zaznamDrilu(std::int32_t cisloCviceni, std::int32_t pocetChyb,
                   std::int32_t potrebnychSpravnych, const PrubehPsani& prubeh, Verdikt verdikt)
{
    Zaznam z = novyZaznam(Druh::Kurz);
    z.cisloCviceni = cisloCviceni;
    // A drill is always stored as type 1, and its uhozuZaChybu stays at the record's default.
    z.typ = 1;
    z.sekundy = sekundyOdPrvniKlavesy(prubeh);
    z.uhozy = prubeh.hrubeUhozy();
    z.chyby = pocetChyb;
    z.pozadavek = potrebnychSpravnych;
    z.verdikt = verdikt;
    z.znaky = znakyZPrubehu(prubeh);
    spocitejRychlosti(z);
    return z;
}

Zaznam jakoProcviceni(Zaznam zaznam)
{
    zaznam.druh = Druh::Procviceni;
    zaznam.zdroj = QStringLiteral("Slabá místa");
    // The exercise number is reset, because for this kind the third field of the line carries the
    // source text instead.
    zaznam.cisloCviceni = 0;
    return zaznam;
}

std::int64_t chybovostSetiny(const Zaznam& zaznam)
{
    // The error rate comes from the errors against all strokes, in the units setinyProcenta
    // returns.
    return setinyProcenta(zaznam.chyby, zaznam.uhozy);
}

} // namespace historie
