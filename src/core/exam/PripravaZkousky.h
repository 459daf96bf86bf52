// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exam/BehZkousky.h"
#include "core/exam/VyberTextu.h"

#include <QString>

#include <optional>

namespace zkouska {

struct PripravenaZkouska {
    ZadaniZkousky zadani;
    // Why the history could not tell which texts were had, and that the text may thus be
    // one the learner has seen.
    std::optional<QString> varovani;
};

// An exam for the learner whose profile is `souborProfilu`: a text picked by vyberText
// over their history, their colours. Throws ChybaSouboru when there are no texts to pick
// from or the profile cannot be read.
PripravenaZkouska pripravZkousku(const QString& souborProfilu, const ZdrojNahody& nahoda);

} // namespace zkouska
