// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/BehDrilu.h"
#include "core/run/BehOpisu.h"

#include <QString>

#include <optional>

// "Procvičit slabá místa": a character drill over the characters the learner got wrong
// most often lately, then, once the drill is passed, a copy exercise of real words from
// the course's texts rich in them. Both are filed in the history as practice.
namespace procviceni {

struct PripravenyDril {
    // Why there is nothing to practise, asked as whether to go on with the course instead.
    QString otazka;
    std::optional<ZadaniDrilu> dril;
};

// The drill over the recent results of the profile at `souborProfilu`.
PripravenyDril pripravDril(const QString& souborProfilu);

// What follows a drill that ended so: after a pass the words, from the course the program
// runs; nothing otherwise, or when the course gives no words with those characters.
std::optional<ZadaniOpisu> opisPoDrilu(const ZadaniDrilu& dril, KonecBehu konec,
                                       const QString& souborProfilu);

} // namespace procviceni
