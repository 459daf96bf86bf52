// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// Exports that a spreadsheet opens: UTF-8 with a byte order mark (so that the Czech
// letters come through), a header row, fields separated by ";" and decimals with ","
// as a Czech spreadsheet expects them, lines ended by CR LF. A field holding ";", ",",
// a TAB, a quote or a line break is quoted with its quotes doubled (RFC 4180); a text
// that begins like a formula ("=", "+", "-", "@", or a TAB or CR before one) gets a
// leading apostrophe so that no spreadsheet runs it.
namespace historie {

QByteArray csvRadek(const QStringList& pole);
// The byte order mark and the header row: how every export begins.
QByteArray csvZacatek(const QStringList& hlavicka);

QByteArray csvHistorie(const std::vector<Zaznam>& zaznamy);

// Shared with the windows, so that a table and its export read alike.
QString textDruhu(const Zaznam& zaznam);     // "Cvičení 12", "Test: Ukázkový text"
QString textVerdiktu(Verdikt verdikt);       // "splněno", ...
QString textChybovosti(std::int64_t setiny); // "1,67"
QString textCasu(std::int64_t okamzik, std::int32_t posunUtc); // "17.12.2026 08:04"
QString textDoby(std::int64_t sekund);                         // "1 h 05 min", "4 min 10 s"

} // namespace historie

namespace historie {
// Writes an export whole or not at all (soubory::zapisAtomicky). Throws ChybaSouboru.
void ulozExport(const QString& cesta, const QByteArray& obsah);
} // namespace historie
