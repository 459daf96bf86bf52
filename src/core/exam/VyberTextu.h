// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

// Which text an exam is sat on: one the learner has had the fewest times, so that no text
// comes back before every text was had once, and never the one of the last exam while
// another is as fresh. The history tells which were had, by their titles.
namespace zkouska {

// Picks one of `pocet` equally good texts; returns 0 to pocet − 1.
using ZdrojNahody = std::function<std::size_t(std::size_t pocet)>;
ZdrojNahody nahodaSystemu();

// The index of the text in `nazvy` to give next.
std::size_t vyberText(const QStringList& nazvy, const std::vector<historie::Zaznam>& historie,
                      const ZdrojNahody& nahoda);

} // namespace zkouska
