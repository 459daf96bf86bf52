// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"
#include "core/keyboard/Klavesnice.h"

#include <QDate>
#include <QString>

#include <array>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// What the statistics window and the class overview show, worked out from the records.
namespace historie {

// The learner's own day of a record: days since 1970-01-01 in the local time it was
// written in.
std::int64_t den(const Zaznam& zaznam);
QDate datum(std::int64_t den);

// A drill's speed includes its pauses between characters and says nothing about typing
// speed: speed figures leave drills out.
bool maRychlost(const Zaznam& zaznam);

struct CviceniKurzu {
    std::int32_t cislo = 0;
    std::int32_t pokusu = 0;
    std::int32_t nejlepsiCista = 0; // of the attempts with a speed
    std::int32_t posledniCista = 0;
    bool maRychlost = false;
    bool splneno = false; // passed at least once
};
// The course exercises tried, by number.
std::vector<CviceniKurzu> cviceniKurzu(const std::vector<Zaznam>& zaznamy);

struct Den {
    std::int64_t den = 0;
    std::int32_t vysledku = 0;
    std::int64_t sekund = 0;
    // The mean net speed of the day's results with a speed, if there were any.
    std::optional<std::int32_t> prumernaCista;
    // The day's errors against its gross strokes, in hundredths of a per cent.
    std::int64_t chybovostSetiny = 0;
};
// Every day with a result, in order.
std::vector<Den> dny(const std::vector<Zaznam>& zaznamy);

// Summed over records: in 64 bits, as no file's tallies may overflow them.
struct SouctZameny {
    char32_t napsany = ZadnaKlavesa;
    std::int64_t pocet = 0;

    bool operator==(const SouctZameny&) const = default;
};

struct SouhrnZnaku {
    char32_t znak = 0;
    std::int64_t vyskyty = 0;
    std::int64_t chyby = 0;
    std::vector<SouctZameny> zameny; // most frequent first

    // Errors per occurrence in hundredths of a per cent.
    std::int64_t chybovostSetiny() const;
};
// Every character of the records, summed.
std::vector<SouhrnZnaku> souhrnZnaku(const Zaznam* od, const Zaznam* po);
// The characters that cost the most errors, the most first.
std::vector<SouhrnZnaku> nejvicChyb(const std::vector<Zaznam>& zaznamy, std::size_t nejvice);

struct ChybovostSkupiny {
    std::int64_t vyskyty = 0;
    std::int64_t chyby = 0;
    std::int64_t chybovostSetiny() const;
};
struct ChybovostPrstu {
    // Indexed by klavesnice::Prst: the eight fingers, then (at Mezernik) the thumbs.
    std::array<ChybovostSkupiny, 10> prsty{};
    ChybovostSkupiny levaRuka, pravaRuka;
};
// By the finger that presses each character's own key on the Czech keyboard; characters
// the keyboard cannot type count for neither.
ChybovostPrstu chybovostPrstu(const std::vector<Zaznam>& zaznamy);
QString nazevPrstu(klavesnice::Prst prst);

// How a character is named in a list a screen reader reads: "mezera" for the space, the
// character itself otherwise.
QString nazevZnaku(char32_t znak);
// A list a label shows has at most this many items; the rest is counted, "…a 12 dalších",
// so that a file with thousands of them cannot hold up the window.
inline constexpr qsizetype NejviceVPopisku = 20;
inline constexpr qsizetype BezZkraceni = std::numeric_limits<qsizetype>::max();
// The first `nejvice` of `pocet` items joined by ", ", and how many more there are.
QString seznamPolozek(qsizetype pocet, const std::function<QString(qsizetype)>& polozka,
                      qsizetype nejvice = NejviceVPopisku);

// "é 3×, nic 1×": what was typed instead.
template <typename Z>
QString popisZamen(const std::vector<Z>& zameny, qsizetype nejvice = NejviceVPopisku)
{
    return seznamPolozek(
        static_cast<qsizetype>(zameny.size()),
        [&](qsizetype i) {
            const Z& z = zameny[static_cast<std::size_t>(i)];
            return QStringLiteral("%1 %2×").arg(nazevZnaku(z.napsany)).arg(z.pocet);
        },
        nejvice);
}

} // namespace historie
