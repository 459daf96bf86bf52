// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/SouborHistorie.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The class overview for a teacher: one row per profile in "Uzivatele". It only reads.
// It stands above the profiles and the histories, since it reads them all.
namespace trida {

inline constexpr std::int64_t SekundTydne = 7 * 24 * 3600;

struct RadekPrehledu {
    QString jmeno; // "Jmeno" of the profile, its file name where it has none
    std::int32_t cisloCviceni = 1;
    std::optional<std::int64_t> posledni; // when the latest result was written
    std::int32_t posunPoslednihoUtc = 0;
    std::int64_t sekund = 0; // time practised, all results
    // The best net speed of the last seven days (drills left out).
    std::optional<std::int32_t> nejlepsiTyden;
    QString slabeZnaky; // the weak characters lately, as "ř, ů, Č"
    bool historieNectena = false;
};

// One learner's row from the profile's values and the history as read. `ted` is the
// current time in seconds since 1970.
RadekPrehledu radekPrehledu(const QString& jmeno, std::int32_t cisloCviceni,
                            const historie::NactenaHistorie& historie, std::int64_t ted);

// Every profile of "Uzivatele" under the working folder, in the order listed.
std::vector<RadekPrehledu> prehledTridy(std::int64_t ted);

// The overview as a spreadsheet export, in the form of the history's exports.
QByteArray csvPrehledu(const std::vector<RadekPrehledu>& radky);

} // namespace trida
