// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/course/Osnovy.h"

#include <cstdint>

// What a copy exercise (types 2 to 5) asks: its type and three numbers, each held in 16
// bits as the exercise window always held them. Kept on purpose: course files rely on
// it, since a record's 32-bit field runs as its low 16 bits (70000 as 4464) in every copy
// of Ťukal.
struct ParametryOpisu {
    std::uint8_t TypCviceni = osnovy::Opis;
    std::uint16_t CasovyLimit = 0;  // seconds, types 3 and 5
    std::uint16_t Kriterium = 0;    // allowed errors (2, 3) or strokes per minute (4, 5)
    std::uint16_t UhozuZaChybu = 0; // penalty per error, types 4 and 5

    // Judged on errors (2, 3) or on speed (4, 5).
    bool naChyby() const
    {
        return TypCviceni == osnovy::Opis || TypCviceni == osnovy::OpisSLimitem;
    }
    bool naRychlost() const { return osnovy::maPenalizaci(TypCviceni); }
    // The time left is shown and runs out (3, 5).
    bool maCasovyLimit() const { return osnovy::maCasovyLimit(TypCviceni); }
    // A clock runs from the first key (3 to 5).
    bool maHodiny() const
    {
        return TypCviceni >= osnovy::OpisSLimitem && TypCviceni <= osnovy::OpakovanyOpisNaRychlost;
    }

    bool operator==(const ParametryOpisu&) const = default;
};

// The parameters of a copy exercise from its course record: the low 16 bits of each
// field its type carries, 0 for the others.
ParametryOpisu parametryOpisu(const osnovy::Cviceni& cviceni);
