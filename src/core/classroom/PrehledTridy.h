// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/SouborHistorie.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The class overview for a teacher: one row per profile in "Uzivatele", its figures over
// a period. It only reads. It stands above the profiles and the histories, since it reads
// them all.
namespace trida {

// From `od` up to, not including, `po`: seconds since 1970.
struct Obdobi {
    std::int64_t od = 0;
    std::int64_t po = 0;

    bool obsahuje(std::int64_t okamzik) const { return okamzik >= od && okamzik < po; }
};

// Local calendar days: the week from Monday and the month from its first, each up to the
// end of the day `dnes`; a chosen range takes both its days whole.
Obdobi tentoTyden(QDate dnes);
Obdobi tentoMesic(QDate dnes);
Obdobi rozsahDni(QDate prvni, QDate posledni);

struct RadekPrehledu {
    QString polozka; // the profile's list entry, to open the learner's statistics
    QString jmeno;   // "Jmeno" of the profile, its file name where it has none
    std::int32_t cisloCviceni = 1;
    // When the latest record was written, in the period or not.
    std::optional<std::int64_t> posledni;
    std::int32_t posunPoslednihoUtc = 0;

    // The rest counts the period only.
    std::int64_t sekund = 0;    // time practised
    std::int32_t splneno = 0;   // results passed: exercises, tests and practice
    std::int32_t nesplneno = 0; // and failed; those restarted or ended count neither way
    std::optional<std::int32_t> nejlepsiRychlost; // net strokes per minute, drills left out
    std::optional<std::int32_t> posledniRychlost;
    std::optional<std::int64_t> chybovostSetiny; // all errors against all strokes
    std::int32_t zkousek = 0;                    // exams passed
    std::optional<std::int32_t> nejlepsiZkouska; // net strokes a minute of the best passed
    std::int32_t preskoceno = 0;                 // exercises jumped over by a change of the number
    QString slabeZnaky;                          // the weak characters lately, as "ř, ů, Č"
    bool historieNectena = false;
};

// One learner's row from the profile's values and the history as read.
RadekPrehledu radekPrehledu(const QString& jmeno, std::int32_t cisloCviceni,
                            const historie::NactenaHistorie& historie, const Obdobi& obdobi);

// Every profile of "Uzivatele" under the working folder, in the order listed.
std::vector<RadekPrehledu> prehledTridy(const Obdobi& obdobi);

// The column titles, the same for the table, the printed report and the export.
QStringList nazvySloupcu();
// One row's cells as text, in the order of the titles.
QStringList textyRadku(const RadekPrehledu& radek);

// The overview as a spreadsheet export, in the form of the history's exports.
QByteArray csvPrehledu(const std::vector<RadekPrehledu>& radky);

} // namespace trida
