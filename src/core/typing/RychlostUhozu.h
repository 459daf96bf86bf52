// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Strokes per minute: PocetUhozu ÷ (Sekundy ÷ 60) on a 64-bit significand, each step
// rounded to that precision, then to the nearest integer with halves to even (so 1
// stroke in 8 s gives 7, not 8). Negative strokes give a negative speed. No time at all
// (Sekundy 0) has no speed and gives 0.
std::int32_t RychlostUhozu(std::int32_t PocetUhozu, std::uint16_t Sekundy);
