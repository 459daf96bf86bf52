// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/Chybovost.h"

#include <QString>

#include <cstdint>
#include <vector>

// One finished exercise or test in the learner's history.
namespace historie {

enum class Druh : std::uint8_t {
    Kurz,       // an exercise of the course, by its number
    Test,       // a free test, by the source of its text
    Procviceni, // practice of the learner's weak characters
    Zkouska,    // the exam rehearsal, by the title of its text
    // The exercise number set by hand: `cisloCviceni` the new one, `pozadavek` the old one.
    ZmenaCviceni,
};

enum class Verdikt : std::uint8_t { Splneno, Nesplneno, Opakovano, Ukonceno };

// Typed instead of the expected character: a Unicode character, ZadnaKlavesa when
// nothing was (a pause counted as an error, a drill character whose time ran out), or
// U+FFFD for a character the typing text's code page cannot hold.
inline constexpr char32_t ZadnaKlavesa = 0;
inline constexpr char32_t NeznamyZnak = 0xFFFD;

struct Zamena {
    char32_t napsany = ZadnaKlavesa;
    std::int32_t pocet = 0;

    bool operator==(const Zamena&) const = default;
};

// One expected character: how often it came up, how often it was got wrong, and what was
// typed instead (the counts add up to `chyby`), most frequent first. A space of the text
// is U+0020, however the window showed it.
struct ZnakZaznamu {
    char32_t znak = 0;
    std::int32_t vyskyty = 0;
    std::int32_t chyby = 0;
    std::vector<Zamena> zameny;

    bool operator==(const ZnakZaznamu&) const = default;
};

struct Zaznam {
    // When it ended: seconds since 1970 (UTC), and the local time's offset from UTC in
    // seconds then, so a day is the learner's day wherever the file is read.
    std::int64_t okamzik = 0;
    std::int32_t posunUtc = 0;

    Druh druh = Druh::Kurz;
    std::int32_t cisloCviceni = 0; // Kurz
    QString zdroj;                 // Test, Procviceni: where the text came from
    std::uint8_t typ = 0;          // the exercise type 1 to 5; 0 for a free test

    std::int32_t sekundy = 0;
    std::int32_t uhozy = 0; // gross: the stroke weights of every correct character
    std::int32_t chyby = 0;
    std::int32_t uhozuZaChybu = 0;
    std::int32_t cistaRychlost = 0; // strokes per minute, penalties deducted
    std::int32_t hrubaRychlost = 0;
    // Allowed errors (types 2 and 3), required strokes per minute (4, 5 and a test),
    // correct characters in a row (the drill).
    std::int32_t pozadavek = 0;
    Verdikt verdikt = Verdikt::Ukonceno;

    // Sorted by character.
    std::vector<ZnakZaznamu> znaky;

    bool operator==(const Zaznam&) const = default;
};

// The error rate in hundredths of a per cent: errors against gross strokes, as the
// free test counts it (setinyProcenta).
std::int64_t chybovostSetiny(const Zaznam& zaznam);

} // namespace historie
