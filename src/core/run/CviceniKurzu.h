// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/BehDrilu.h"
#include "core/run/BehOpisu.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

// One exercise of the course, prepared for its window from the course the program runs
// (osnovy::cestaKurzu) and the learner's profile.
namespace vyuka {

// What the runner tells the learner instead of running an exercise.
struct Zprava {
    QString text;
    bool chyba = false; // an error box; otherwise a plain message
};

struct InformacniStranka {
    QByteArray text; // Windows-1250
    QString titulek;
};

// A record of type 6 or above: no exercise, and the run ends without a word.
struct ZadneCviceni {};

struct PripraveneCviceni {
    std::uint8_t TypCviceni = 0;
    std::variant<ZadneCviceni, Zprava, InformacniStranka, ZadaniDrilu, ZadaniOpisu> obsah;
};

// Exercise `cislo`, read anew from the course, with the colours of the profile at
// `souborProfilu` for a copy exercise. A course that is missing or damaged, and the end of
// the course, come back as a Zprava. Throws ChybaSouboru only where the profile cannot
// be read.
PripraveneCviceni pripravCviceni(std::int32_t cislo, const QString& souborProfilu);

// What the learner's current exercise asks, as the statistics mark it.
struct PozadavekCviceni {
    std::int32_t cisloCviceni = 0;
    std::uint8_t typ = 0;
    std::int32_t kriterium = 0; // strokes a minute (types 4 and 5) or allowed errors

    bool naRychlost() const;
};

// The requirement of copy exercise `cislo` (a number below 1 reads exercise 1); nothing
// when the course cannot be read or the exercise is no copy exercise.
std::optional<PozadavekCviceni> pozadavekCviceni(std::int32_t cislo);

} // namespace vyuka
