// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/SlabaMista.h"

#include "core/course/Osnovy.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/typing/UhozyZnaku.h"

#include <algorithm>
#include <set>

namespace historie {
namespace {

// A byte the drill can show: the space, or a byte with a positive stroke count. The `bajt > 0`
// test refuses zero and any negative value before the cast to unsigned char.
bool lzeProcvicit(int bajt)
{
    return bajt == ' ' || (bajt > 0 && UhozyZnaku(static_cast<unsigned char>(bajt)) > 0);
}

// Word splitting: a byte belongs to a word when its Windows-1250 character is a letter, so digits,
// punctuation, spaces and CR LF all end a word.
bool jePismeno(char bajt)
{
    return cp1250::znak(static_cast<unsigned char>(bajt)).isLetter();
}

} // namespace

SlabaMista zvolSlabaMista(const std::vector<Zaznam>& zaznamy)
{
    // With 45 records `od` is 15, so records 15 to 44 are summed; with 20 records `od` is 0 and
    // all of them are.
    const std::size_t od =
        zaznamy.size() > NedavnychVysledku ? zaznamy.size() - NedavnychVysledku : 0;
    std::vector<SouhrnZnaku> znaky =
        souhrnZnaku(zaznamy.data() + od, zaznamy.data() + zaznamy.size());

    SlabaMista vysledek;
    std::int64_t napsano = 0;
    for (const SouhrnZnaku& s : znaky)
        napsano += s.vyskyty;
    // Too little typed: the state stays MaloHistorie and `znaky` stays empty.
    if (napsano < NejmeneZnaku)
        return vysledek;

    std::int64_t chyb = 0;
    for (const SouhrnZnaku& s : znaky)
        chyb += s.chyby;
    // Weak is worse than the learner's own average: at 1 % errors overall a character
    // with 0.5 % is one of the better ones, however many errors it adds up to.
    const SouhrnZnaku prumer{0, napsano, chyb, {}};
    // The average goes through the same chybovostSetiny rounding as each character, and a
    // character exactly at it is kept. A character outside Windows-1250 fails lzeProcvicit and is
    // dropped.
    std::erase_if(znaky, [&](const SouhrnZnaku& s) {
        return s.chyby < NejmeneChyb || s.vyskyty < NejmeneVyskytu ||
               s.chybovostSetiny() < prumer.chybovostSetiny() ||
               !lzeProcvicit(cp1250::bajt(s.znak));
    });
    // Equal rates put the one with more errors first; full ties keep souhrnZnaku's code point
    // order, as the sort is stable.
    std::stable_sort(znaky.begin(), znaky.end(), [](const SouhrnZnaku& a, const SouhrnZnaku& b) {
        if (a.chybovostSetiny() != b.chybovostSetiny())
            return a.chybovostSetiny() > b.chybovostSetiny();
        return a.chyby > b.chyby;
    });
    if (znaky.size() > NejviceSlabych)
        znaky.resize(NejviceSlabych);
    // ZadnaSlabaMista is distinct from MaloHistorie: there was enough history, but no character
    // passed the filter.
    vysledek.stav = znaky.empty() ? SlabaMista::Stav::ZadnaSlabaMista : SlabaMista::Stav::Zvolena;
    // Each kept character passed lzeProcvicit, so its byte is positive and fits a char.
    for (const SouhrnZnaku& s : znaky)
        vysledek.znaky.append(static_cast<char>(cp1250::bajt(s.znak)));
    return vysledek;
}

QByteArray textZeSlov(const std::vector<QByteArray>& texty, const QByteArray& znaky,
                      std::size_t nejviceSlov, int delkaRadku)
{
    struct Slovo {
        QByteArray text;
        int slabych;
    };
    // The first sighting of a word counts and later ones are skipped, across all texts. The length
    // test short-circuits before insert, so a word of the wrong length is never recorded as seen.
    std::set<QByteArray> videna;
    std::vector<Slovo> slova;
    for (const QByteArray& text : texty) {
        qsizetype i = 0;
        while (i < text.size()) {
            if (!jePismeno(text[i])) {
                ++i;
                continue;
            }
            const qsizetype zacatek = i;
            while (i < text.size() && jePismeno(text[i]))
                ++i;
            const QByteArray slovo = text.sliced(zacatek, i - zacatek);
            if (slovo.size() < 2 || slovo.size() > delkaRadku || !videna.insert(slovo).second)
                continue;
            // Every occurrence counts: "kakao" with `znaky` "k" counts 2.
            const auto slabych = static_cast<int>(std::count_if(
                slovo.begin(), slovo.end(), [&](char b) { return znaky.contains(b); }));
            if (slabych > 0)
                slova.push_back({slovo, slabych});
        }
    }
    // Most weak characters for the length first; a shorter word before a longer one.
    std::stable_sort(slova.begin(), slova.end(), [](const Slovo& a, const Slovo& b) {
        // Weak bytes per length compared by cross-multiplying, in integers: "kak" (2 of 3) against
        // "ok" (1 of 2) gives 2*2=4 against 1*3=3, so "kak" goes first. Equal ratios fall back to
        // the weak-byte count, and then to the order the words were found.
        const qsizetype vlevo = qsizetype{a.slabych} * b.text.size();
        const qsizetype vpravo = qsizetype{b.slabych} * a.text.size();
        if (vlevo != vpravo)
            return vlevo > vpravo;
        return a.slabych > b.slabych;
    });
    if (slova.size() > nejviceSlov)
        slova.resize(nejviceSlov);

    QByteArray vysledek;
    qsizetype delkaRadkuTed = 0;
    for (const Slovo& s : slova) {
        // Greedy wrap: with `delkaRadku` 60, a line at 55 and a 5-byte word need 55+1+5=61, so CR
        // LF starts a new line. A line's first word gets no space, and each word fits a line alone
        // because longer ones were skipped. No CR LF ends the text.
        if (delkaRadkuTed > 0 && delkaRadkuTed + 1 + s.text.size() > delkaRadku) {
            vysledek.append("\r\n");
            delkaRadkuTed = 0;
        } else if (delkaRadkuTed > 0) {
            vysledek.append(' ');
            ++delkaRadkuTed;
        }
        vysledek.append(s.text);
        delkaRadkuTed += s.text.size();
    }
    return vysledek;
}

std::vector<QByteArray> textyOpisuKurzu(const QByteArray& osnovy)
{
    std::vector<QByteArray> texty;
    try {
        // A ChybaSouboru ends the walk, but `texty` lives outside the try, so the texts gathered
        // before it are still returned.
        for (const QByteArray& zaznam : osnovy::rozlozOsnovy(osnovy).zaznamy) {
            // A record cviceniZeZaznamu cannot read, or one whose type is no copy exercise, is
            // skipped on its own.
            const std::optional<osnovy::Cviceni> cviceni = osnovy::cviceniZeZaznamu(zaznam);
            if (cviceni && osnovy::jeOpis(cviceni->TypCviceni))
                texty.push_back(cviceni->TextCviceni);
        }
    } catch (const ChybaSouboru&) {
        // A damaged course file gives no words; the drill goes on without them.
    }
    return texty;
}

} // namespace historie
