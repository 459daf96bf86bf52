// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QByteArray>

#include <vector>

// Practice aimed at the characters the learner gets wrong most often lately.
namespace historie {

// Lately: the last results.
inline constexpr std::size_t NedavnychVysledku = 30;
// Fewer characters typed lately than this say too little about the learner.
inline constexpr std::int64_t NejmeneZnaku = 200;
// A character counts as weak from this many errors lately, and only once it came up at
// least NejmeneVyskytu times, so that one slip on a rare character is no weak point.
inline constexpr std::int64_t NejmeneChyb = 2;
inline constexpr std::int64_t NejmeneVyskytu = 5;
inline constexpr std::size_t NejviceSlabych = 6;

struct SlabaMista {
    enum class Stav { MaloHistorie, ZadnaSlabaMista, Zvolena } stav = Stav::MaloHistorie;
    // The weak characters as Windows-1250 bytes, highest error rate first; a space as " ".
    QByteArray znaky;
};

// The characters with the highest error rate in the recent results, above the learner's
// average there, that the drill can show: characters of the Czech keyboard that cost a
// stroke, and the space.
SlabaMista zvolSlabaMista(const std::vector<Zaznam>& zaznamy);

// A copy text of real words from `texty` (Windows-1250 course texts) that are richest
// in `znaky`: the words holding most of them, each once, in lines of at most
// `delkaRadku` characters separated by CR LF. Empty when no word holds any.
QByteArray textZeSlov(const std::vector<QByteArray>& texty, const QByteArray& znaky,
                      std::size_t nejviceSlov = 24, int delkaRadku = 60);

// The texts of the copy exercises in a course file's bytes; none when it cannot be read.
std::vector<QByteArray> textyOpisuKurzu(const QByteArray& osnovy);

} // namespace historie
