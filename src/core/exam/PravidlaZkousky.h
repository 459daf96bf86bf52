// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The rules of the state exam in typing, which the rehearsal judges by: ten minutes of
// copying an unseen text, every error costing ten strokes, and a run passes when its net
// speed reaches the requirement and its error rate stays within half a per cent.
namespace zkouska {

inline constexpr std::uint16_t DelkaSekund = 600;
inline constexpr std::int32_t UhozuZaChybu = 10;
// 0.5 % in hundredths of a per cent: an error rate shown as "0,5" still passes.
inline constexpr std::int64_t NejvyssiChybovostSetiny = 50;

// The required net strokes per minute the learner picks from.
inline constexpr std::array<std::int32_t, 4> Pozadavky{150, 200, 250, 300};
inline constexpr std::int32_t VychoziPozadavek = 200;

// The figures of a finished exam, each with the criterion it is judged by.
struct Vysledek {
    std::int32_t pozadavek = VychoziPozadavek;
    std::uint16_t sekundy = 0;
    std::int32_t hrubeUhozy = 0; // the stroke weights of every correct character
    std::int32_t chyby = 0;
    std::int32_t penalizace = 0; // UhozuZaChybu for each error
    std::int32_t cisteUhozy = 0; // may be negative
    std::int32_t hrubeZaMinutu = 0;
    std::int32_t cisteZaMinutu = 0;
    std::int64_t chybovostSetiny = 0; // errors against gross strokes

    bool splnenaRychlost() const { return cisteZaMinutu >= pozadavek; }
    bool splnenaChybovost() const { return chybovostSetiny <= NejvyssiChybovostSetiny; }
    bool splneno() const { return splnenaRychlost() && splnenaChybovost(); }

    bool operator==(const Vysledek&) const = default;
};

// Judges `hrubeUhozy` typed with `chyby` errors in `sekundy` (at least 1: a run shorter
// than its first tick counts as one second, so every speed has a time to divide by). The
// speeds and the error rate are the typing core's own, rounded as everywhere else.
Vysledek vyhodnot(std::int32_t pozadavek, std::uint16_t sekundy, std::int32_t hrubeUhozy,
                  std::int32_t chyby);

// How long the exam runs: ten minutes, or the seconds the environment variable
// TUKAL_ZKOUSKA_SEKUND gives (1 to 600), which the tests use so as not to type for ten
// minutes. Nothing in the program's windows sets it.
std::uint16_t delkaZkousky();

// "10:00", "0:05".
QString textCasu(std::uint16_t sekundy);

} // namespace zkouska
