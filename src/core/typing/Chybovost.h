// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// The error rate in hundredths of a per cent: round(chyby ÷ zaklad × 10 000), divided
// first, each step on the 64-bit significand. The test's result and the learner's history
// both take it from here, so the two never disagree in the last digit. A base below 1
// (nothing weighed was typed) counts as 1.
std::int64_t setinyProcenta(std::int64_t chyby, std::int64_t zaklad);

// An error rate as a number in per cent: the shortest form, no trailing zeros, and the
// decimal separator only when there are hundredths ("12,57", "1,2", "0", "100").
QString formatChybovosti(std::int64_t setiny, const QString& desetinnyOddelovac);
