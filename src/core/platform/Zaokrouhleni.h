#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

// Every floating-point value the program turns into an integer (speeds, bar widths,
// percentages) is rounded to nearest with halves to even, on a 64-bit significand. The
// exact digits matter: 1 stroke in 8 seconds must give 7, which plain doubles or exact
// fractions do not reproduce.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Ťukal's speeds need x87 extended precision (a 64-bit significand)");

inline std::int64_t zaokrouhli(long double hodnota)
{
    // llrint follows the current rounding mode; the program never changes it from
    // FE_TONEAREST, which rounds halves to even.
    return std::llrint(hodnota);
}
