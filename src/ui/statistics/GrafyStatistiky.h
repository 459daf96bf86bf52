// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/StatistikaHistorie.h"
#include "core/history/ZaznamHistorie.h"

#include <cstdint>
#include <optional>
#include <vector>

class QChartView;

// The statistics window's charts. Each view carries an accessible name and a
// description that points a screen reader to the table holding the same figures.

// Net speed and error rate over time: every result as a thin line, the daily means as a
// bold one, and the required speed of the current exercise as a level line.
QChartView* grafRychlostiAChybovosti(const std::vector<historie::Zaznam>& zaznamy,
                                     const std::vector<historie::Den>& dny,
                                     std::optional<std::int32_t> pozadovanaRychlost);

// Minutes practised on each of the last days with results.
QChartView* grafCasu(const std::vector<historie::Den>& dny);
