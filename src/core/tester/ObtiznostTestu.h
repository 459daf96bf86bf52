// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/NastaveniTestu.h"

#include <array>

// The rules of the difficulty dialog of the free test: its presets and what its two
// number boxes mean.
namespace obtiznost {

// The presets behind the buttons 1 to 5, easiest first.
inline constexpr std::array<NastaveniTestu, 5> Stupne = {
    NastaveniTestu{60, 3}, NastaveniTestu{90, 7}, NastaveniTestu{120, 10}, NastaveniTestu{160, 20},
    NastaveniTestu{200, 50}};

// The range of the boxes. The lowest value of each is also what it reads when it is empty
// or holds no number; leaving it then puts in the replacement.
inline constexpr int Nejvyssi = 1000;
inline constexpr int PrazdneNaSplneni = -1000;
inline constexpr int NahradaNaSplneni = 100;
inline constexpr int PrazdneZaChybu = -1;
inline constexpr int NahradaZaChybu = 10;

// What a box holds once the learner has left it (before it is brought into its range).
int poOpusteniNaSplneni(int hodnota);
int poOpusteniZaChybu(int hodnota);

// The settings the two boxes confirm. The tester holds both as unsigned 16-bit values: a
// negative one would wrap to a huge requirement or penalty, so it means none at all.
NastaveniTestu zPoli(int naSplneni, int zaChybu);

} // namespace obtiznost
