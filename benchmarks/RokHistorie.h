// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/RadekHistorie.h"

#include <QByteArray>

#include <algorithm>
#include <random>
#include <string>

// A school year of daily practice: 10 000 results.
inline constexpr int ZaznamuZaRok = 10000;

// A year of results as a learner makes them: about 35 different characters a text, a few
// of them mistyped, exercises and tests in turn, 25 results a day.
inline QByteArray rokHistorie(unsigned seminko)
{
    // A fixed seed makes every call with the same seed give the same history, so measurements of
    // separate runs compare on equal input.
    std::mt19937 nahoda(seminko);
    const std::u32string abeceda = U"abcdefghijklmnopqrstuvwxyzěščřžýáíéúůďťňó ĚŠČŘŽÝÁÍÉÚŮ.,";
    QByteArray obsah;
    obsah.reserve(ZaznamuZaRok * 400);
    std::int64_t okamzik = 1788220800; // 2026-09-01
    for (int i = 0; i < ZaznamuZaRok; ++i) {
        // At i = 0, 25, 50 and so on, a new day starts with 86400 − 24 × 600 = 72000 s. The other
        // 24 results of that day add 600 s each (14400 s in all), so the days start exactly 86400
        // s apart.
        okamzik += i % 25 ? 600 : 86400 - 24 * 600;
        historie::Zaznam z;
        z.okamzik = okamzik;
        z.posunUtc = 3600;
        // typ is 0..5 and only 0 makes a test, so about one result in six is a test and the rest
        // are course exercises.
        z.typ = static_cast<std::uint8_t>(nahoda() % 6);
        z.druh = z.typ == 0 ? historie::Druh::Test : historie::Druh::Kurz;
        z.zdroj = QStringLiteral("Ukázkový text");
        // The exercise number moves on every 50 results: i = 0..49 gives 1, and i = 9999 gives
        // 200.
        z.cisloCviceni = 1 + i / 50;
        z.sekundy = 30 + static_cast<std::int32_t>(nahoda() % 270);
        z.uhozy = z.sekundy * 3;
        z.uhozuZaChybu = 10;
        z.cistaRychlost = 100 + static_cast<std::int32_t>(nahoda() % 200);
        z.hrubaRychlost = z.cistaRychlost + 10;
        z.pozadavek = 150;
        // cistaRychlost is 100..299 against the fixed pozadavek of 150, so roughly three quarters
        // of the results pass.
        z.verdikt =
            z.cistaRychlost >= 150 ? historie::Verdikt::Splneno : historie::Verdikt::Nesplneno;
        // The alphabet has 55 characters. Shuffling and keeping the first 35 gives distinct
        // characters, and sorting puts them in code-point order.
        std::u32string znaky = abeceda;
        std::shuffle(znaky.begin(), znaky.end(), nahoda);
        znaky.resize(35);
        std::sort(znaky.begin(), znaky.end());
        for (char32_t c : znaky) {
            historie::ZnakZaznamu zn{c, 1 + static_cast<std::int32_t>(nahoda() % 20), 0, {}};
            // About one character in five gets 1 or 2 errors, all recorded as swaps for 'x'. The
            // record's chyby is the sum of these.
            if (nahoda() % 5 == 0) {
                zn.chyby = 1 + static_cast<std::int32_t>(nahoda() % 2);
                zn.zameny.push_back({U'x', zn.chyby});
            }
            z.chyby += zn.chyby;
            z.znaky.push_back(zn);
        }
        obsah += historie::radek(z);
    }
    return obsah;
}
