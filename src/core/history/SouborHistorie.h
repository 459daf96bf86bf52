// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/RadekHistorie.h"
#include "core/history/ZaznamHistorie.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The history file beside a profile: "Uzivatele/<name>.his" for "Uzivatele/<name>.uzi".
namespace historie {

inline const QString Pripona = QStringLiteral(".his");

// The history of the profile at `souborProfilu`; empty when that path is no profile's
// (it does not end in ".uzi").
QString cestaHistorie(const QString& souborProfilu);

// Adds one record as a line at the end (soubory::pripojRadek): a crash or a full disk can
// at worst lose this record, never an earlier one. Throws ChybaSouboru.
void pridej(const QString& cesta, const Zaznam& zaznam);

// A year of daily practice takes about 3.5 MB; a file over twice that size is read from
// its last part only, so that a planted giant costs neither seconds nor gigabytes and
// the statistics of what is read still open in a second.
inline constexpr qint64 NejvetsiCteni = 8 * 1024 * 1024;

struct NactenaHistorie {
    std::vector<Zaznam> zaznamy;
    // The Czech warning to show once: the file exists but cannot be read (a link, a
    // folder, a pipe, no permission), or lines of it were passed over. A missing file is
    // an empty history, no warning.
    std::optional<QString> varovani;
    bool nectena = false; // the file exists but could not be read at all
};
// `seZnakyPoslednich` as for ctiZaznamy: who needs the characters of the recent results
// only reads a long history in about half the time.
NactenaHistorie nacti(const QString& cesta, std::size_t seZnakyPoslednich = VseSeZnaky);

// The end of a history, for who needs a period and the latest results only: read from
// the end in growing parts until it holds a record from before `od` and at least `aspon`
// records (which keep their characters), or the whole file (up to NejvetsiCteni). In
// file order, which is the order the records were written. A year of results over a
// week costs a hundredth of reading it whole.
NactenaHistorie nactiOd(const QString& cesta, std::int64_t od, std::size_t aspon);

// Follows the profile: a renamed user's history is renamed. Failures are not reported; a
// history never stands in the way of its profile.
void prejmenuj(const QString& staryProfil, const QString& novyProfil);

} // namespace historie
