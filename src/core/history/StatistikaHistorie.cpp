// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/StatistikaHistorie.h"

#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Zaokrouhleni.h"

#include <algorithm>
#include <map>

namespace historie {
namespace {

// Unicode has this many code points; a table of them finds any character at once.
constexpr std::size_t PocetZnaku = 0x110000;

} // namespace

std::int64_t den(const Zaznam& zaznam)
{
    const std::int64_t mistni = zaznam.okamzik + zaznam.posunUtc;
    // Floor division: C++ division truncates toward zero, so a negative remainder takes one more
    // day off. At -1 s local time, -1/86400 is 0 and -1 % 86400 is -1, giving day -1 (1969-12-31),
    // not day 0.
    return mistni / 86400 - (mistni % 86400 < 0);
}

QDate datum(std::int64_t den)
{
    // Days since 1970-01-01 shifted to the Julian day numbers QDate counts in; day 0 becomes
    // 1970-01-01.
    return QDate::fromJulianDay(den + 2440588);
}

bool maRychlost(const Zaznam& zaznam)
{
    // A changed exercise number is on record but was never typed.
    return zaznam.typ != 1 && zaznam.druh != Druh::ZmenaCviceni;
}

std::vector<CviceniKurzu> cviceniKurzu(const std::vector<Zaznam>& zaznamy)
{
    // Keyed by exercise number, so the result is ascending and has one entry per number, however
    // many attempts there were. ZmenaCviceni records fail the Kurz test and are no attempts.
    std::map<std::int32_t, CviceniKurzu> cviceni;
    for (const Zaznam& z : zaznamy) {
        if (z.druh != Druh::Kurz)
            continue;
        CviceniKurzu& c = cviceni[z.cisloCviceni];
        c.cislo = z.cisloCviceni;
        ++c.pokusu;
        c.splneno = c.splneno || z.verdikt == Verdikt::Splneno;
        if (maRychlost(z)) {
            // The first attempt with a speed sets the best outright, so the zero default never
            // competes. The latest speed follows record order. Attempts without a speed change
            // neither speed nor maRychlost.
            c.nejlepsiCista =
                c.maRychlost ? std::max(c.nejlepsiCista, z.cistaRychlost) : z.cistaRychlost;
            c.posledniCista = z.cistaRychlost;
            c.maRychlost = true;
        }
    }
    std::vector<CviceniKurzu> vysledek;
    for (const auto& [cislo, c] : cviceni)
        vysledek.push_back(c);
    return vysledek;
}

std::vector<Den> dny(const std::vector<Zaznam>& zaznamy)
{
    struct Soucty {
        Den den;
        std::int64_t rychlosti = 0, sRychlosti = 0, chyby = 0, uhozy = 0;
    };
    // Keyed by the learner's local day, so days come out ascending and only days with a record
    // appear.
    std::map<std::int64_t, Soucty> podleDne;
    for (const Zaznam& z : zaznamy) {
        Soucty& s = podleDne[den(z)];
        ++s.den.vysledku;
        s.den.sekund += z.sekundy;
        s.chyby += z.chyby;
        s.uhozy += z.uhozy;
        if (maRychlost(z)) {
            s.rychlosti += z.cistaRychlost;
            ++s.sRychlosti;
        }
    }
    std::vector<Den> vysledek;
    vysledek.reserve(podleDne.size());
    for (auto& [d, s] : podleDne) {
        s.den.den = d;
        // The mean speed covers only results with a speed, while seconds, errors and strokes count
        // every result. A day with no speed at all leaves prumernaCista empty instead of showing
        // 0.
        if (s.sRychlosti > 0)
            s.den.prumernaCista = static_cast<std::int32_t>(
                zaokrouhli(RozsireneCislo(s.rychlosti) / RozsireneCislo(s.sRychlosti)));
        // Errors and strokes are summed before dividing, so a long exercise weighs more than a
        // short one in the day's rate.
        s.den.chybovostSetiny = setinyProcenta(s.chyby, s.uhozy);
        vysledek.push_back(s.den);
    }
    return vysledek;
}

std::int64_t SouhrnZnaku::chybovostSetiny() const
{
    return setinyProcenta(chyby, vyskyty);
}

std::int64_t ChybovostSkupiny::chybovostSetiny() const
{
    return setinyProcenta(chyby, vyskyty);
}

std::vector<SouhrnZnaku> souhrnZnaku(const Zaznam* od, const Zaznam* po)
{
    // Each character's place in `vysledek` plus one, by its code point: a long history has
    // hundreds of thousands of characters, a map's lookups were most of the statistics'
    // time, and a planted file with a million distinct characters must not make every
    // lookup a search.
    std::vector<std::uint32_t> misto(PocetZnaku, 0);
    std::vector<SouhrnZnaku> vysledek;
    // What was typed instead, by the character expected and the one typed: the sum, and
    // when it first came up, so that equal sums keep the order they came in.
    struct Soucet {
        std::size_t poradi = 0;
        std::int64_t pocet = 0;
    };
    std::map<std::pair<char32_t, char32_t>, Soucet> zameny;
    // `misto` holds each character's place plus one, so 0 means not seen yet. Replacements go into
    // a map keyed by (expected, typed).
    for (const Zaznam* z = od; z != po; ++z) {
        for (const ZnakZaznamu& znak : z->znaky) {
            if (znak.znak >= PocetZnaku)
                continue; // no reader makes one
            std::uint32_t& i = misto[znak.znak];
            // On first sighting the character is appended and its 1-based place is stored: the
            // third distinct character gets `i` = 3 and lives at `vysledek[2]`.
            if (i == 0) {
                vysledek.push_back(SouhrnZnaku{znak.znak, 0, 0, {}});
                i = static_cast<std::uint32_t>(vysledek.size());
            }
            SouhrnZnaku& s = vysledek[i - 1];
            s.vyskyty += znak.vyskyty;
            s.chyby += znak.chyby;
            for (const Zamena& zamena : znak.zameny) {
                // try_emplace inserts only a new pair, numbering it by the map's size before the
                // insert (the first pair gets 0). A pair seen again keeps its first number and
                // only adds its count.
                const auto it =
                    zameny.try_emplace({znak.znak, zamena.napsany}, Soucet{zameny.size(), 0}).first;
                it->second.pocet += zamena.pocet;
            }
        }
    }
    // In the order they came in, then the most frequent first.
    std::vector<std::pair<std::pair<char32_t, char32_t>, Soucet>> podlePoradi(zameny.begin(),
                                                                              zameny.end());
    // Sorting by that number restores the order the pairs were first met, which the map's key
    // order lost. Then the stable sort by count keeps arrival order among equal counts. This must
    // come before `vysledek` is reordered, as `misto` holds places in arrival order.
    std::sort(podlePoradi.begin(), podlePoradi.end(),
              [](const auto& a, const auto& b) { return a.second.poradi < b.second.poradi; });
    for (const auto& [klic, soucet] : podlePoradi)
        vysledek[misto[klic.first] - 1].zameny.push_back({klic.second, soucet.pocet});
    for (SouhrnZnaku& s : vysledek)
        std::stable_sort(
            s.zameny.begin(), s.zameny.end(),
            [](const SouctZameny& a, const SouctZameny& b) { return a.pocet > b.pocet; });
    // The final order is by code point; zvolSlabaMista's and nejvicChyb's stable sorts keep it
    // among ties.
    std::sort(vysledek.begin(), vysledek.end(),
              [](const SouhrnZnaku& a, const SouhrnZnaku& b) { return a.znak < b.znak; });
    return vysledek;
}

std::vector<SouhrnZnaku> nejvicChyb(const std::vector<Zaznam>& zaznamy, std::size_t nejvice)
{
    std::vector<SouhrnZnaku> znaky = souhrnZnaku(zaznamy.data(), zaznamy.data() + zaznamy.size());
    // Error-free characters are dropped before ranking, so `nejvice` counts only characters with
    // errors. A `nejvice` of 0 gives an empty list.
    std::erase_if(znaky, [](const SouhrnZnaku& s) { return s.chyby == 0; });
    // Equal error counts put the higher rate first, which is the character that came up less
    // often.
    std::stable_sort(znaky.begin(), znaky.end(), [](const SouhrnZnaku& a, const SouhrnZnaku& b) {
        if (a.chyby != b.chyby)
            return a.chyby > b.chyby;
        return a.chybovostSetiny() > b.chybovostSetiny();
    });
    if (znaky.size() > nejvice)
        znaky.resize(nejvice);
    return znaky;
}

ChybovostPrstu chybovostPrstu(const std::vector<Zaznam>& zaznamy)
{
    ChybovostPrstu vysledek;
    // Each summed character needs a Windows-1250 byte and a finger on the Czech keyboard; without
    // either it counts nowhere.
    for (const SouhrnZnaku& s : souhrnZnaku(zaznamy.data(), zaznamy.data() + zaznamy.size())) {
        const int bajt = cp1250::bajt(s.znak);
        if (bajt < 0)
            continue;
        const std::optional<klavesnice::Prst> prst =
            klavesnice::prstZnaku(static_cast<unsigned char>(bajt));
        if (!prst)
            continue;
        ChybovostSkupiny& skupina = vysledek.prsty[static_cast<std::size_t>(*prst)];
        skupina.vyskyty += s.vyskyty;
        skupina.chyby += s.chyby;
        using enum klavesnice::Prst;
        ChybovostSkupiny* ruka = nullptr;
        // Only the eight finger values feed a hand. Shift and Mezernik leave `ruka` null and count
        // in `prsty` alone.
        if (*prst == LevyMalicek || *prst == LevyPrstenicek || *prst == LevyProstrednicek ||
            *prst == LevyUkazovacek)
            ruka = &vysledek.levaRuka;
        else if (*prst == PravyMalicek || *prst == PravyPrstenicek || *prst == PravyProstrednicek ||
                 *prst == PravyUkazovacek)
            ruka = &vysledek.pravaRuka;
        if (ruka) {
            ruka->vyskyty += s.vyskyty;
            ruka->chyby += s.chyby;
        }
    }
    return vysledek;
}

QString nazevPrstu(klavesnice::Prst prst)
{
    using enum klavesnice::Prst;
    switch (prst) {
    case LevyMalicek:
        return QStringLiteral("levý malíček");
    case LevyPrstenicek:
        return QStringLiteral("levý prsteníček");
    case LevyProstrednicek:
        return QStringLiteral("levý prostředníček");
    case LevyUkazovacek:
        return QStringLiteral("levý ukazováček");
    case PravyUkazovacek:
        return QStringLiteral("pravý ukazováček");
    case PravyProstrednicek:
        return QStringLiteral("pravý prostředníček");
    case PravyPrstenicek:
        return QStringLiteral("pravý prsteníček");
    case PravyMalicek:
        return QStringLiteral("pravý malíček");
    case Shift:
        return QStringLiteral("Shift");
    case Mezernik:
        return QStringLiteral("palce (mezerník)");
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return {};
}

QString nazevZnaku(char32_t znak)
{
    if (znak == U' ')
        return QStringLiteral("mezera");
    // ZadnaKlavesa (0) is tested before the general control-character case, so it reads "nic" and
    // not "U+0000".
    if (znak == ZadnaKlavesa)
        return QStringLiteral("nic");
    // CR and LF both name the Enter key.
    if (znak == U'\r' || znak == U'\n')
        return QStringLiteral("Enter");
    if (znak == 8)
        return QStringLiteral("Backspace");
    if (znak == 27)
        return QStringLiteral("Esc");
    if (znak == U'\t')
        return QStringLiteral("Tab");
    // Other control characters and DEL have no visible glyph and show their code point: 0x7F gives
    // "U+007F" (width 4, zero-filled, then upper-cased).
    if (znak < 0x20 || znak == 0x7F)
        return QStringLiteral("U+%1")
            .arg(static_cast<unsigned>(znak), 4, 16, QLatin1Char('0'))
            .toUpper();
    return QString::fromUcs4(&znak, 1);
}

QString seznamPolozek(qsizetype pocet, const std::function<QString(qsizetype)>& polozka,
                      qsizetype nejvice)
{
    QStringList casti;
    // `polozka` is called only for the items shown, so a huge `pocet` costs at most `nejvice`
    // calls.
    for (qsizetype i = 0; i < std::min(pocet, nejvice); ++i)
        casti.append(polozka(i));
    QString text = casti.join(QStringLiteral(", "));
    // With `pocet` 23 and `nejvice` 20 the text ends " …a 3 další", and with 32 it ends " …a 12
    // dalších": Czech uses "další" under five. BezZkraceni never adds the suffix.
    if (pocet > nejvice)
        text += QStringLiteral(" …a %1 %2")
                    .arg(pocet - nejvice)
                    .arg(pocet - nejvice < 5 ? QStringLiteral("další") : QStringLiteral("dalších"));
    return text;
}

} // namespace historie
